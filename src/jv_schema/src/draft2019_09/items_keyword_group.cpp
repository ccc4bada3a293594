#include "draft2019_09/items_keyword_group.h"

#include "draft2019_09/evaluated_annotations.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft2019_09 {
namespace {

constexpr char const* kItemMismatch = "array item does not match schema";

}  // namespace

ItemsKeywordGroup::ItemsKeywordGroup(std::shared_ptr<SchemaContext> const& context,
                                     jv::JV const* schemaObject) {
  if (jv::JV const* items = schemaObject->property(draft4::ItemsKeyword::Key)) {
    PathSegment const segment(*context, draft4::ItemsKeyword::Key);
    items_ = std::make_unique<draft4::ItemsKeyword>(context, items);
  }
  if (jv::JV const* additional = schemaObject->property(draft4::AdditionalItemsKeyword::Key)) {
    PathSegment const segment(*context, draft4::AdditionalItemsKeyword::Key);
    additionalItems_ = std::make_unique<draft4::AdditionalItemsKeyword>(context, additional);
  }
}

void ItemsKeywordGroup::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                    JVKeywordList& keywords, jv::JV const* schemaObject) {
  if (schemaObject->hasProperty(draft4::ItemsKeyword::Key) ||
      schemaObject->hasProperty(draft4::AdditionalItemsKeyword::Key)) {
    keywords.push_back(std::make_unique<ItemsKeywordGroup>(context, schemaObject));
  }
}

bool ItemsKeywordGroup::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray() || items_ == nullptr) return true;
  std::size_t const size = value->size();
  bool const itemsValid = items_->validate(value, result);
  if (!itemsValid) result.addIssue(kItemMismatch, value);
  std::uint64_t examined = size;
  if (auto const* counted = dynamic_cast<draft4::ItemsCountAnnotation const*>(
          result.findAnnotation(value, "itemsCount"))) {
    examined = counted->count;
  }
  bool additionalValid = true;
  if (additionalItems_ != nullptr) {
    additionalValid = additionalItems_->validate(value, result);
    examined = size;
    if (!additionalValid) result.addIssue(kItemMismatch, value);
  }
  if (EvaluatedIndicesAnnotation* evaluated = EvaluatedIndicesAnnotation::get(result, value))
    evaluated->addRange(0, examined);
  return itemsValid && additionalValid;
}

}  // namespace corvane::jv::schema::draft2019_09
