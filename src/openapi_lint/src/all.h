#pragma once

// The rule set "all" (50 rules: 44 errors, 6 warnings). Every rule except the JSON:API family:
// structure and naming rules as errors; the advisory ones (document shape, rate limits,
// constraints, spelling, error format, tag texts) as warnings.

#include "corvane/openapi_lint/ruleset.h"

namespace corvane::openapi_lint {

class AllRuleset final : public Ruleset {
 public:
  static constexpr char const* Id = "all";
  AllRuleset();
};

}  // namespace corvane::openapi_lint
