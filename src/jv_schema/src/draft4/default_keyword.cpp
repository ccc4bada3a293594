/*
 * Stores the "default" value as a deep clone owned by the keyword, and accepts every value during
 * validation.
 */
#include "draft4/default_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

DefaultKeyword::DefaultKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : value_(value->clone()) {}

void DefaultKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                 JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<DefaultKeyword>(context, keywords, schemaObject);
}

// Adds neither an issue nor an annotation.
bool DefaultKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft4
