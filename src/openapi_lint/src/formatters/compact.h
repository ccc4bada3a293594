#pragma once

// "compact": One line per issue, "<file>: line L, col C, Error - <message>. (<rule>)", then "N
// problems". Issues without a position print 0 as line and column where a format prints numbers.

#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

class CompactFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "compact";
  using Formatter::Formatter;
  void format(Context const& context) override;
};

}  // namespace corvane::openapi_lint
