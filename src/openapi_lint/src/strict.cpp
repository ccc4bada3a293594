/*
 * Builds the strict set from every registered rule, each at the severity it declares for strict.
 */
#include "strict.h"

#include "corvane/openapi_lint/registry.h"

namespace corvane::openapi_lint {

StrictRuleset::StrictRuleset() : Ruleset(Id) {
  for (auto const& [id, severities] : registeredBuiltInSeverities()) addRule(id, severities.strict);
}

}  // namespace corvane::openapi_lint
