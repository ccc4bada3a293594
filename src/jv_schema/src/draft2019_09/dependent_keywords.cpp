#include "draft2019_09/dependent_keywords.h"

#include <fmt/core.h>

#include "keyword_support.h"

namespace corvane::jv::schema::draft2019_09 {

DependentRequiredKeyword::DependentRequiredKeyword(std::shared_ptr<SchemaContext> const&,
                                                   jv::JV const* value) {
  for (auto const& [name, member] : value->objectValue()) {
    if (!member->isArray()) throw jv::JVError("dependentRequired must be an array", member);
    std::set<std::string>& required = dependencies_[std::string(name)];
    for (jv::JV const* item : member->arrayValue()) {
      if (!item->isString())
        throw jv::JVError("dependentRequired array must contain only strings", item);
      required.insert(std::string(item->stringValue()));
    }
  }
}

void DependentRequiredKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                           JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<DependentRequiredKeyword>(context, keywords, schemaObject);
}

bool DependentRequiredKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isObject()) return true;
  bool valid = true;
  for (auto const& [name, required] : dependencies_) {
    if (!value->hasProperty(name)) continue;
    for (std::string const& other : required) {
      if (value->hasProperty(other)) continue;
      if (result.recordsIssues())
        result.addIssue(fmt::format("property {} is required", other), value);
      valid = false;
    }
  }
  return valid;
}

DependentSchemasKeyword::DependentSchemasKeyword(std::shared_ptr<SchemaContext> const& context,
                                                 jv::JV const* value) {
  for (auto const& [name, member] : value->objectValue())
    schemas_.emplace(name, compileSubschemaAt(context, name, member));
}

void DependentSchemasKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                          JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<DependentSchemasKeyword>(context, keywords, schemaObject);
}

bool DependentSchemasKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isObject()) return true;
  bool valid = true;
  for (auto const& [name, schema] : schemas_) {
    if (!value->hasProperty(name) || schema->validate(value, result)) continue;
    if (result.recordsIssues()) result.addIssue(fmt::format("property {} is invalid", name), value);
    valid = false;
  }
  return valid;
}

}  // namespace corvane::jv::schema::draft2019_09
