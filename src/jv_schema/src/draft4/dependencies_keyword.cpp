/*
 * Splits "dependencies" at compile time: an array member becomes a list of required property
 * names, and any other member is compiled as a schema. Validation checks both maps for each
 * trigger property present in the object.
 */
#include "draft4/dependencies_keyword.h"

#include <fmt/core.h>

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

DependenciesKeyword::DependenciesKeyword(std::shared_ptr<SchemaContext> const& context,
                                         jv::JV const* value) {
  for (auto const& [name, member] : value->objectValue()) {
    // Array and schema members alike compile with their own name as the path segment.
    PathSegment const segment(*context, name);
    if (!member->isArray()) {
      schemaDependencies_.emplace(name, compileSubschema(context, member));
      continue;
    }
    // operator[] creates the list even for an empty array, which then never fails.
    std::vector<std::string>& required = propertyDependencies_[std::string(name)];
    for (jv::JV const* item : member->arrayValue()) {
      if (!item->isString()) throw jv::JVError("dependency array must contain only strings", item);
      required.emplace_back(item->stringValue());
    }
  }
}

void DependenciesKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                      JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<DependenciesKeyword>(context, keywords, schemaObject);
}

bool DependenciesKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isObject()) return true;
  bool valid = true;
  for (auto const& [name, schema] : schemaDependencies_) {
    // The dependency schema applies to the whole object, not to the named property's value.
    if (!value->hasProperty(name) || schema->validate(value, result)) continue;
    // Issue text is formatted only while recording; the failure still counts in quiet branches.
    if (result.recordsIssues()) result.addIssue(fmt::format("property {} is invalid", name), value);
    valid = false;
  }
  for (auto const& [name, required] : propertyDependencies_) {
    if (!value->hasProperty(name)) continue;
    for (std::string const& other : required) {
      if (value->hasProperty(other)) continue;
      if (result.recordsIssues())
        result.addIssue(fmt::format("required property {} is missing", other), value);
      valid = false;
    }
  }
  return valid;
}

}  // namespace corvane::jv::schema::draft4
