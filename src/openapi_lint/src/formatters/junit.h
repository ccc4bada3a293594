#pragma once

// "junit": A JUnit XML report for test dashboards: a test suite per file with issues, a failing
// test case per issue, named "corvane." and the rule id. The failure text gives position, severity,
// message and rule id; it is empty for an issue without a position. Every inserted text is
// XML-escaped, and characters XML forbids become U+FFFD, so the report always parses.

#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

class JUnitFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "junit";
  using Formatter::Formatter;
  void format(Context const& context) override;
};

}  // namespace corvane::openapi_lint
