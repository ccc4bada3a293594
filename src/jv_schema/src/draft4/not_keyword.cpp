#include "draft4/not_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

NotKeyword::NotKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value)
    : schema_(compileSubschema(context, value)) {}

void NotKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                             jv::JV const* schemaObject) {
  maybeCreateKeyword<NotKeyword>(context, keywords, schemaObject);
}

bool NotKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  // What the subschema found or noted tells the opposite of this keyword's verdict: none of it is
  // kept.
  JVValidationResult branch = result.quietBranch();
  return !schema_->validate(value, branch);
}

}  // namespace corvane::jv::schema::draft4
