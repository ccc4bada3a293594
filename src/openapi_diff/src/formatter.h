#pragma once

// A printer of one diff report. The engine owns one and calls `format` once after the comparison.

#include <iosfwd>

namespace corvane::openapi_diff {

class Report;

class Formatter {
 public:
  virtual ~Formatter();
  virtual void format(Report const& report) = 0;
};

// The base of every concrete diff formatter: it only keeps the stream they write to.
class BasicFormatter : public Formatter {
 public:
  explicit BasicFormatter(std::ostream& output) : out(output) {}
  ~BasicFormatter() override;

 protected:
  std::ostream& out;
};

}  // namespace corvane::openapi_diff
