#pragma once

// "checkstyle": A checkstyle XML report: a file element per file with issues, an error element per
// issue with its line, severity, message and rule id. Every inserted text is XML-escaped, and
// characters XML forbids become U+FFFD, so the report always parses. Issues without a position
// print 0 as their line.

#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

class CheckstyleFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "checkstyle";
  using Formatter::Formatter;
  void format(Context const& context) override;
};

}  // namespace corvane::openapi_lint
