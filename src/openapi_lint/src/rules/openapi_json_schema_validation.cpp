/*
 * Defines the rule's run with an empty body, so enabling it adds no issue.
 */
#include "rules/openapi_json_schema_validation.h"

namespace corvane::openapi_lint {

void OpenAPIJSONSchemaValidation::run(Context& /*context*/) {}

}  // namespace corvane::openapi_lint
