#pragma once

// The rule set "strict": the rules of "all", at the severity each declares for "strict": the
// operation, parameter and path-shape rules that projects often relax are warnings here.

#include "corvane/openapi_lint/ruleset.h"

namespace corvane::openapi_lint {

class StrictRuleset final : public Ruleset {
 public:
  static constexpr char const* Id = "strict";
  StrictRuleset();
};

}  // namespace corvane::openapi_lint
