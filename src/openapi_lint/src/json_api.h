#pragma once

// The rule set "json-api" (3 rules, all errors): the rules for APIs that follow JSON:API and its
// media type "application/vnd.api+json". It holds none of the general rules, so a configuration
// usually extends it together with another set.

#include "corvane/openapi_lint/ruleset.h"

namespace corvane::openapi_lint {

class JSONAPIRuleset final : public Ruleset {
 public:
  static constexpr char const* Id = "json-api";
  JSONAPIRuleset();
};

}  // namespace corvane::openapi_lint
