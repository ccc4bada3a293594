/*
 * Defines the rule's run with an empty body, so enabling it adds no issue.
 */
#include "rules/json_api_resource_type_unique.h"

namespace corvane::openapi_lint {

void ResourceTypeUnique::run(Context& /*context*/) {}

}  // namespace corvane::openapi_lint
