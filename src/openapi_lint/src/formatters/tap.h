#pragma once

// "tap": A TAP version 14 stream: one failing test point per file with issues, its issues in a YAML
// block. Issues without a position print 0 as line and column where a format prints numbers.

#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

class TAPFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "tap";
  using Formatter::Formatter;
  void format(Context const& context) override;
};

}  // namespace corvane::openapi_lint
