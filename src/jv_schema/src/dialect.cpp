/*
 * Static helpers through which dialects, as JVSchema's friend, write a schema's private compiled
 * state.
 */
#include "corvane/jv_schema/dialect.h"

#include "corvane/jv_schema/jv_schema.h"

namespace corvane::jv::schema {

// An empty list becomes the boolean verdict true, so the schema never holds an empty keyword list.
void JVSchemaDialect::setKeywords(JVSchema* schema, JVKeywordList&& keywords) {
  if (keywords.empty()) {
    schema->verdictOrKeywords_ = true;
    return;
  }
  schema->verdictOrKeywords_ = std::move(keywords);
}

// Makes the schema its own resource root.
void JVSchemaDialect::markResource(JVSchema* schema, std::string const& baseUrl) {
  schema->resourceUrl_ = baseUrl;
  schema->resource_ = schema;
}

// A second anchor of the same name on one resource replaces the first.
void JVSchemaDialect::addDynamicAnchor(JVSchema const* resource, std::string const& name,
                                       JVSchema const* schema) {
  // Compilation owns the resource root being built; validation only reads the table.
  const_cast<JVSchema*>(resource)->dynamicAnchors_[name] = schema;
}

void JVSchemaDialect::setRecursiveAnchor(JVSchema* schema, bool anchored) {
  schema->recursiveAnchor_ = anchored;
}

// Nothing here clears the flag once set.
void JVSchemaDialect::trackEvaluation(JVSchema* schema) { schema->tracksEvaluation_ = true; }

}  // namespace corvane::jv::schema
