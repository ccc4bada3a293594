/*
 * Validates the raw source document against the OpenAPI meta-schema of its version and turns each
 * validation message into an issue placed on the document root. It works on readResult->doc rather
 * than the parsed model, so it is skipped when no source tree exists.
 */
#include "rules/json_schema_validation.h"

#include "corvane/foundation/strings.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/validation_result.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

void JSONSchemaValidation::run(Context& context) {
  openapi::OpenAPIReadResult const* const readResult = context.readResult;
  openapi::OpenAPI const* const document = readResult->openapi.get();
  // A model built without a source document has nothing to validate.
  if (!readResult->doc || readResult->doc->root() == nullptr) return;
  // Only a version text starting with "3.0" picks the 3.0 schema; "3.1.0" and anything else, an
  // empty version included, fall to 3.1.
  jv::schema::JVSchema const* const schema = startsWith(document->specVersion(), "3.0")
                                                 ? jv::schema::openapi30MetaSchema()
                                                 : jv::schema::openapi31MetaSchema();
  jv::schema::JVValidationResult result;
  // A true result means the document is valid; the collected messages are read only on failure.
  if (schema->validate(readResult->doc->root(), result)) return;
  if (result.issues.empty()) {
    // Reports through the context directly, with no isDisabled check anywhere in this method.
    context.addIssue(this, "JSON schema validation failed", document);
    return;
  }
  for (auto const& issue : result.issues) context.addIssue(this, issue.message, document);
}

}  // namespace corvane::openapi_lint
