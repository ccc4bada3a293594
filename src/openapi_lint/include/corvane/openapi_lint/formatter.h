#pragma once

// The base of the lint report formatters. Each call of `format` writes a complete report of every
// issue the context holds, to the stream given at construction (borrowed; it must outlive the
// formatter). Concrete formatters carry a static `Id`, their name on the command line.

#include <iosfwd>

namespace corvane::openapi_lint {

class Context;

class Formatter {
 public:
  explicit Formatter(std::ostream& out) : out_(out) {}
  virtual ~Formatter();
  Formatter(Formatter const&) = delete;
  Formatter& operator=(Formatter const&) = delete;

  virtual void format(Context const& context) = 0;

 protected:
  std::ostream& out_;
};

}  // namespace corvane::openapi_lint
