/*
 * Defines the five JSON Schema dialects this module knows, each keyed by its metaschema URI, and a
 * registry that maps those URIs to the shared static constants. has() and get() answer those same
 * objects, and get() gives null for any URI not listed.
 */
#include "corvane/openapi/schema_dialect.h"

namespace corvane::openapi {

SchemaDialect const SchemaDialect::Draft4("http://json-schema.org/draft-04/schema#");
SchemaDialect const SchemaDialect::Draft6("http://json-schema.org/draft-06/schema#");
SchemaDialect const SchemaDialect::Draft7("http://json-schema.org/draft-07/schema#");
SchemaDialect const SchemaDialect::Draft2019_09("https://json-schema.org/draft/2019-09/schema");
SchemaDialect const SchemaDialect::Draft2020_12("https://json-schema.org/draft/2020-12/schema");

SchemaDialectRegistry::SchemaDialectRegistry() {
  for (SchemaDialect const* dialect :
       {&SchemaDialect::Draft4, &SchemaDialect::Draft6, &SchemaDialect::Draft7,
        &SchemaDialect::Draft2019_09, &SchemaDialect::Draft2020_12}) {
    // Matching is on the exact string, so a trailing '#' matters: the three older drafts are keyed
    // with it, 2019-09 and 2020-12 without.
    dialects_.emplace(dialect->uri(), dialect);
  }
}

bool SchemaDialectRegistry::has(std::string const& uri) const { return dialects_.count(uri) != 0; }

SchemaDialect const* SchemaDialectRegistry::get(std::string const& uri) const {
  auto const found = dialects_.find(uri);
  return found == dialects_.end() ? nullptr : found->second;
}

}  // namespace corvane::openapi
