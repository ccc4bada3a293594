/*
 * Compares a number against the stored limit with Number::compare. Non-numbers pass, and equality
 * fails only when the exclusive flag is set.
 */
#include "draft4/minimum_keyword.h"

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/validation_result.h"

namespace corvane::jv::schema::draft4 {

MinimumKeyword::MinimumKeyword(jv::JV const* limit, bool exclusive)
    : limit_(limit->numberValue()), exclusive_(exclusive) {}

bool MinimumKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isNumber()) return true;
  int const order = value->numberValue().compare(limit_);
  // Example: limit 3, value 3 gives order 0, which passes when inclusive and fails when exclusive;
  // value 2 gives order < 0 and always fails.
  if (order > 0 || (order == 0 && !exclusive_)) return true;
  result.addIssue("value is less than minimum", value);
  return false;
}

}  // namespace corvane::jv::schema::draft4
