#pragma once

// The rule set "all": every registered rule that declares its built-in severities (each rule but
// the JSON:API family), at the severity it declares for "all": structure and naming rules as
// errors; the advisory ones (document shape, rate limits, constraints, spelling, error format, tag
// texts) as warnings.

#include "corvane/openapi_lint/ruleset.h"

namespace corvane::openapi_lint {

class AllRuleset final : public Ruleset {
 public:
  static constexpr char const* Id = "all";
  AllRuleset();
};

}  // namespace corvane::openapi_lint
