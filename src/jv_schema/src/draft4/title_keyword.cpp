/*
 * Keeps the "title" text at compile time and, on each validation, attaches it to the value as an
 * annotation under the key "title".
 */
#include "draft4/title_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

TitleKeyword::TitleKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : title_(value->stringValue()) {}

void TitleKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                               JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeywordWithoutPath<TitleKeyword>(context, keywords, schemaObject);
}

bool TitleKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  // Added for every value, whatever its kind, and each call makes a new annotation object.
  result.addAnnotation(value, Key, std::make_unique<TitleAnnotation>(title_));
  return true;
}

}  // namespace corvane::jv::schema::draft4
