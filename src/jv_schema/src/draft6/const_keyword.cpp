/*
 * Holds its own clone of the "const" value and compares each validated value against it with
 * equalCoalesceInt.
 */
#include "draft6/const_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft6 {

ConstKeyword::ConstKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : expected_(value->clone()) {}

void ConstKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                               JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<ConstKeyword>(context, keywords, schemaObject);
}

bool ConstKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  // The kept value is the receiver of the comparison; a mismatch adds one issue for the whole
  // value.
  if (expected_->equalCoalesceInt(value)) return true;
  result.addIssue("value does not match const", value);
  return false;
}

}  // namespace corvane::jv::schema::draft6
