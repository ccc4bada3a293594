/*
 * Holds the text of a schema object's "description" property. Construction reads it with
 * stringValue and ignores the context, and validate returns true without looking at the value or
 * the result, so this keyword never changes a verdict.
 */
#include "draft4/description_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

DescriptionKeyword::DescriptionKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : description_(value->stringValue()) {}

void DescriptionKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                     JVKeywordList& keywords, jv::JV const* schemaObject) {
  // The key looked up is DescriptionKeyword::Key, so only a "description" property produces this
  // keyword.
  maybeCreateKeywordWithoutPath<DescriptionKeyword>(context, keywords, schemaObject);
}

// Both parameters are unnamed: the value is never inspected and no issue or annotation is ever
// added.
bool DescriptionKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft4
