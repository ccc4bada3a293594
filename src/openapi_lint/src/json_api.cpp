/*
 * Fills the "json-api" set with its three rules, each at error severity.
 */
#include "json_api.h"

namespace corvane::openapi_lint {

JSONAPIRuleset::JSONAPIRuleset() : Ruleset(Id) {
  addRule("json-api/content-type", Severity::error);
  addRule("json-api/schema-validation", Severity::error);
  addRule("json-api/resource-type-unique", Severity::error);
}

}  // namespace corvane::openapi_lint
