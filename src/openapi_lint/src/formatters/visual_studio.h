#pragma once

// "visualstudio": One line per issue, "<file>(L,C): error <rule> : <message>.", no summary.
// Issues without a position print 0 as line and column where a format prints numbers.

#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

class VisualStudioFormatter final : public Formatter {
 public:
  static constexpr char const* Id = "visualstudio";
  using Formatter::Formatter;
  void format(Context const& context) override;
};

}  // namespace corvane::openapi_lint
