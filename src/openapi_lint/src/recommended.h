#pragma once

// The rule set "recommended" (38 rules: 16 errors, 22 warnings). The set a lint without
// configuration uses: the rules that find real faults as errors, style and completeness rules as
// warnings; ordering, naming and metadata rules are left out. schema-constraints looks only at
// number and string schemas here.

#include "corvane/openapi_lint/ruleset.h"

namespace corvane::openapi_lint {

class RecommendedRuleset final : public Ruleset {
 public:
  static constexpr char const* Id = "recommended";
  RecommendedRuleset();
};

}  // namespace corvane::openapi_lint
