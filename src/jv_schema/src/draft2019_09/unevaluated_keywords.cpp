#include "draft2019_09/unevaluated_keywords.h"

#include <fmt/core.h>

#include "draft2019_09/evaluated_annotations.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft2019_09 {

UnevaluatedItemsKeyword::UnevaluatedItemsKeyword(std::shared_ptr<SchemaContext> const& context,
                                                 jv::JV const* value)
    : schema_(compileSubschema(context, value)) {}

void UnevaluatedItemsKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                          JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<UnevaluatedItemsKeyword>(context, keywords, schemaObject);
}

bool UnevaluatedItemsKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray()) return true;
  auto const& items = value->arrayValue();
  EvaluatedIndicesAnnotation* evaluated = EvaluatedIndicesAnnotation::get(result, value);
  bool valid = true;
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (evaluated != nullptr && evaluated->contains(index)) continue;
    if (schema_->validate(items[index], result)) continue;
    result.addIssue("array item does not match schema", items[index]);
    valid = false;
  }
  // The item validations may have replaced the set; look it up again.
  if (EvaluatedIndicesAnnotation* own = EvaluatedIndicesAnnotation::get(result, value))
    own->addRange(0, items.size());
  return valid;
}

UnevaluatedPropertiesKeyword::UnevaluatedPropertiesKeyword(
    std::shared_ptr<SchemaContext> const& context, jv::JV const* value)
    : schema_(compileSubschema(context, value)) {}

void UnevaluatedPropertiesKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                               JVKeywordList& keywords,
                                               jv::JV const* schemaObject) {
  maybeCreateKeyword<UnevaluatedPropertiesKeyword>(context, keywords, schemaObject);
}

bool UnevaluatedPropertiesKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isObject()) return true;
  EvaluatedPropertiesAnnotation* evaluated = EvaluatedPropertiesAnnotation::get(result, value);
  bool valid = true;
  for (auto const& [name, member] : value->objectValue()) {
    if (evaluated != nullptr && evaluated->contains(name)) continue;
    if (schema_->validate(member, result)) continue;
    if (result.recordsIssues())
      result.addIssue(fmt::format("unevaluated property {} is invalid", name), value);
    valid = false;
  }
  if (EvaluatedPropertiesAnnotation* own = EvaluatedPropertiesAnnotation::get(result, value)) {
    for (auto const& [name, member] : value->objectValue()) own->add(name);
  }
  return valid;
}

}  // namespace corvane::jv::schema::draft2019_09
