/*
 * Adds each schema the node walk hands over to the caller's set, each kept once.
 */
#include "schema_visit_handler.h"

namespace corvane::openapi_generator::doc_html {

SchemaVisitHandler::~SchemaVisitHandler() = default;

void SchemaVisitHandler::handle(openapi::Schema const* schema) { schemas_->insert(schema); }

}  // namespace corvane::openapi_generator::doc_html
