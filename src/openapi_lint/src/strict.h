#pragma once

// The rule set "strict" (50 rules: 37 errors, 13 warnings). The rules of "all", with the operation,
// parameter and path-shape rules that projects often relax reported as warnings.

#include "corvane/openapi_lint/ruleset.h"

namespace corvane::openapi_lint {

class StrictRuleset final : public Ruleset {
 public:
  static constexpr char const* Id = "strict";
  StrictRuleset();
};

}  // namespace corvane::openapi_lint
