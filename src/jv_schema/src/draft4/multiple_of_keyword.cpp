/*
 * Checks at compile time that the divisor is a number greater than zero, throwing jv::JVError
 * otherwise. At validation it asks Number::isMultipleOf, lets non-numbers pass, and leaves the
 * result untouched on failure.
 */
#include "draft4/multiple_of_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

MultipleOfKeyword::MultipleOfKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value) {
  // Checked before numberValue is read, so a non-number never reaches the comparison below.
  if (!value->isNumber()) throw jv::JVError("multipleOf value must be a number", value);
  divisor_ = value->numberValue();
  // Example: 0 and -2 both throw here; 0.5 is accepted.
  if (divisor_.compare(0L) <= 0) throw jv::JVError("multipleOf must be greater than 0", value);
}

void MultipleOfKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                    JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<MultipleOfKeyword>(context, keywords, schemaObject);
}

bool MultipleOfKeyword::validate(jv::JV const* value, JVValidationResult&) const {
  if (!value->isNumber()) return true;
  // The result is never touched, so a failure leaves no issue.
  return value->numberValue().isMultipleOf(divisor_);
}

}  // namespace corvane::jv::schema::draft4
