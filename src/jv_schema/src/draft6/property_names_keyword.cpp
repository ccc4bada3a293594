/*
 * Applies the compiled "propertyNames" subschema to every member name of an object, each wrapped
 * in turn as a string value, and reports each failing name against the object itself.
 */
#include "draft6/property_names_keyword.h"

#include <fmt/core.h>

#include "keyword_support.h"

namespace corvane::jv::schema::draft6 {

PropertyNamesKeyword::PropertyNamesKeyword(std::shared_ptr<SchemaContext> const& context,
                                           jv::JV const* value)
    : schema_(compileSubschema(context, value)) {}

void PropertyNamesKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                       JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<PropertyNamesKeyword>(context, keywords, schemaObject);
}

bool PropertyNamesKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  // Arrays, strings, numbers and other non-objects pass, since they have no property names.
  if (!value->isObject()) return true;
  // One scratch value without a position carries each name in turn.
  jv::JV name;
  bool valid = true;
  // The loop does not stop at the first bad name, so each failing name gets its own issue. For
  // example, names "a" and "B" against a lowercase pattern give one issue, for "B", and the result
  // is false.
  for (auto const& [key, member] : value->objectValue()) {
    name.setString(key);
    if (schema_->validate(&name, result)) continue;
    // The message is only formatted when the result records issues; the name still counts as a
    // failure either way.
    if (result.recordsIssues())
      result.addIssue(fmt::format("property name {} is invalid", key), value);
    valid = false;
  }
  return valid;
}

}  // namespace corvane::jv::schema::draft6
