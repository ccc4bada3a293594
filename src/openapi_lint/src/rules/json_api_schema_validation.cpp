/*
 * Defines the rule's run with an empty body, so enabling it adds no issue.
 */
#include "rules/json_api_schema_validation.h"

namespace corvane::openapi_lint {

void JSONAPISchemaValidation::run(Context& /*context*/) {}

}  // namespace corvane::openapi_lint
