/*
 * Compares a number against the stored limit with Number::compare. Non-numbers pass, and equality
 * fails only when the exclusive flag is set.
 */
#include "draft4/maximum_keyword.h"

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/validation_result.h"

namespace corvane::jv::schema::draft4 {

MaximumKeyword::MaximumKeyword(jv::JV const* limit, bool exclusive)
    : limit_(limit->numberValue()), exclusive_(exclusive) {}

bool MaximumKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isNumber()) return true;
  int const order = value->numberValue().compare(limit_);
  // Example: limit 5, value 5 gives order 0, which passes when inclusive and fails when exclusive;
  // value 4 gives order < 0 and always passes.
  if (order < 0 || (order == 0 && !exclusive_)) return true;
  result.addIssue("value is greater than maximum", value);
  return false;
}

}  // namespace corvane::jv::schema::draft4
