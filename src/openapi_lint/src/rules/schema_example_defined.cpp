#include "rules/schema_example_defined.h"

namespace corvane::openapi_lint {

// Nothing to report, so the document is not walked either.
void SchemaExampleDefined::run(Context& /*context*/) {}

}  // namespace corvane::openapi_lint
