/*
 * Applies "allOf" by validating the value against each compiled subschema in order, into the
 * caller's result.
 */
#include "draft4/all_of_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

AllOfKeyword::AllOfKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value)
    : schemas_(compileSubschemaArray(context, value)) {}

void AllOfKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                               JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<AllOfKeyword>(context, keywords, schemaObject);
}

bool AllOfKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  for (auto const& schema : schemas_) {
    // Returning at the first failure leaves later subschemas unrun, so they add neither issues nor
    // annotations.
    if (!schema->validate(value, result)) return false;
  }
  return true;
}

}  // namespace corvane::jv::schema::draft4
