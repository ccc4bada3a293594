/*
 * Keeps the required names in a sorted set and, for objects only, reports each one the value
 * lacks.
 */
#include "draft4/required_keyword.h"

#include <fmt/core.h>

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

RequiredKeyword::RequiredKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value) {
  for (jv::JV const* item : value->arrayValue()) {
    if (!item->isString()) throw jv::JVError("required array must contain only strings", item);
    names_.insert(std::string(item->stringValue()));
  }
}

void RequiredKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                  JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<RequiredKeyword>(context, keywords, schemaObject);
}

bool RequiredKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  // Non-objects pass, so "required" never constrains arrays or scalars.
  if (!value->isObject()) return true;
  bool valid = true;
  for (std::string const& name : names_) {
    if (value->hasProperty(name)) continue;
    valid = false;
    // Without issue recording, the first missing name decides the answer, so the remaining names
    // are not checked.
    if (!result.recordsIssues()) return false;
    result.addIssue(fmt::format("Required property '{}' is missing", name), value);
  }
  return valid;
}

}  // namespace corvane::jv::schema::draft4
