/*
 * Compiles "items" and "additionalItems" into one group keyword. ItemsKeyword validates the
 * leading items and records, as an annotation on the array, how many it examined.
 * AdditionalItemsKeyword reads that count to know where to start, so within a validation "items"
 * must run before it. The group runs only when "items" exists, so "additionalItems" on its own is
 * compiled but has no effect.
 */
#include "draft4/items_keyword_group.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {
namespace {

// Annotation name written by ItemsKeyword and read by AdditionalItemsKeyword for the same array
// value.
constexpr char const* kItemsCount = "itemsCount";
constexpr char const* kItemMismatch = "array item does not match schema";

}  // namespace

ItemsKeyword::ItemsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value) {
  // A boolean or object is one schema applied to every item.
  if (value->isBoolean() || value->isObject()) {
    schemas_.push_back(compileSubschema(context, value));
    singleSchema_ = true;
  } else if (value->isArray()) {
    // An array gives one schema per position.
    schemas_ = compileSubschemaArray(context, value);
  } else {
    // Any other kind of value fails compilation.
    throw jv::JVError("items must be an object or an array", value);
  }
}

void ItemsKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                               JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<ItemsKeyword>(context, keywords, schemaObject);
}

bool ItemsKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray()) return true;
  auto const& items = value->arrayValue();
  // Example: with two positional schemas and an array of 5 items, count is 2, leaving items 2 to 4
  // for "additionalItems". With a single schema, count is 5.
  std::size_t const count = singleSchema_ ? items.size() : std::min(items.size(), schemas_.size());
  bool valid = true;
  for (std::size_t index = 0; index < count; ++index) {
    // Single mode always uses the only schema; positional mode uses the schema at the item's own
    // index.
    JVSchema const& schema = *schemas_[singleSchema_ ? 0 : index];
    // The loop does not stop at a failure, so each failing item gets its own issue.
    if (!schema.validate(items[index], result)) {
      result.addIssue(kItemMismatch, items[index]);
      valid = false;
    }
  }
  // Recorded even when items failed or the count is 0, so "additionalItems" always finds where
  // "items" stopped.
  result.addAnnotation(value, kItemsCount, std::make_unique<ItemsCountAnnotation>(count));
  return valid;
}

AdditionalItemsKeyword::AdditionalItemsKeyword(std::shared_ptr<SchemaContext> const& context,
                                               jv::JV const* value)
    : schema_(compileSubschema(context, value)) {}

void AdditionalItemsKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                         JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<AdditionalItemsKeyword>(context, keywords, schemaObject);
}

bool AdditionalItemsKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray()) return true;
  std::size_t start = 0;
  // A missing annotation, or one of another type, leaves start at 0, so every item is checked.
  if (auto const* counted =
          dynamic_cast<ItemsCountAnnotation const*>(result.findAnnotation(value, kItemsCount))) {
    start = counted->count;
  }
  auto const& items = value->arrayValue();
  bool valid = true;
  // Example: count 2 on a 5-item array checks items 2, 3 and 4. With a single "items" schema the
  // count equals the size, and nothing is checked.
  for (std::size_t index = start; index < items.size(); ++index) {
    if (!schema_->validate(items[index], result)) {
      result.addIssue(kItemMismatch, items[index]);
      valid = false;
    }
  }
  return valid;
}

ItemsKeywordGroup::ItemsKeywordGroup(std::shared_ptr<SchemaContext> const& context,
                                     jv::JV const* schemaObject) {
  if (jv::JV const* items = schemaObject->property(ItemsKeyword::Key)) {
    // Each keyword is compiled under its own key on the context path.
    PathSegment const segment(*context, ItemsKeyword::Key);
    items_ = std::make_unique<ItemsKeyword>(context, items);
  }
  if (jv::JV const* additional = schemaObject->property(AdditionalItemsKeyword::Key)) {
    PathSegment const segment(*context, AdditionalItemsKeyword::Key);
    additionalItems_ = std::make_unique<AdditionalItemsKeyword>(context, additional);
  }
}

void ItemsKeywordGroup::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                    JVKeywordList& keywords, jv::JV const* schemaObject) {
  // Created when either key is present, even though "additionalItems" alone is never run.
  if (schemaObject->hasProperty(ItemsKeyword::Key) ||
      schemaObject->hasProperty(AdditionalItemsKeyword::Key)) {
    keywords.push_back(std::make_unique<ItemsKeywordGroup>(context, schemaObject));
  }
}

bool ItemsKeywordGroup::validate(jv::JV const* value, JVValidationResult& result) const {
  // Non-arrays pass, and so does any array when "items" is absent.
  if (!value->isArray() || items_ == nullptr) return true;
  bool const itemsValid = items_->validate(value, result);
  // A failure of "items" still lets "additionalItems" run below, so its item issues are recorded
  // as well.
  if (!itemsValid) result.addIssue(kItemMismatch, value);
  if (additionalItems_ != nullptr && !additionalItems_->validate(value, result)) {
    result.addIssue(kItemMismatch, value);
    // Each failing keyword adds its own array-level issue, so both failing gives two.
    return false;
  }
  return itemsValid;
}

}  // namespace corvane::jv::schema::draft4
