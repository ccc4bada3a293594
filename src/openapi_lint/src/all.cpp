/*
 * Builds the rule set "all" from the registry, adding each registered rule at the severity it
 * declares for "all".
 */
#include "all.h"

#include "corvane/openapi_lint/registry.h"

namespace corvane::openapi_lint {

AllRuleset::AllRuleset() : Ruleset(Id) {
  for (auto const& [id, severities] : registeredBuiltInSeverities()) addRule(id, severities.all);
}

}  // namespace corvane::openapi_lint
