/*
 * Keeps a copy of each "examples" item, made when the key is present, and accepts every value
 * without adding issues.
 */
#include "draft6/examples_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft6 {

ExamplesKeyword::ExamplesKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value) {
  for (jv::JV const* item : value->arrayValue()) examples_.emplace_back(item->clone());
}

void ExamplesKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                  JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<ExamplesKeyword>(context, keywords, schemaObject);
}

// Always true and adds nothing to the result, so "examples" never changes a verdict.
bool ExamplesKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft6
