/*
 * Holds the "$schema" string as given and never fails a value.
 */
#include "draft4/schema_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

SchemaKeyword::SchemaKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : uri_(value->stringValue()) {}

void SchemaKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<SchemaKeyword>(context, keywords, schemaObject);
}

// Ignores both arguments: no issue and no annotation are added.
bool SchemaKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft4
