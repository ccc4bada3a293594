/*
 * Validates "prefixItems" and the 2020-12 "items" as one group so that "items" knows where the
 * prefix ended. The group seeds a prefixItemsCount annotation on the array, "prefixItems" records
 * the count it covered, "items" reads it to choose its first index, and the group removes it
 * afterwards. Both keywords mark the indices they covered in the evaluated-indices annotation read
 * by "unevaluatedItems".
 */
#include "draft2020_12/items_keyword_group.h"

#include "draft2019_09/evaluated_annotations.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft2020_12 {
namespace {

using draft2019_09::EvaluatedIndicesAnnotation;

constexpr char const* kItemMismatch = "array item does not match schema";
constexpr char const* kPrefixItemsCount = "prefixItemsCount";

}  // namespace

PrefixItemsKeyword::PrefixItemsKeyword(std::shared_ptr<SchemaContext> const& context,
                                       jv::JV const* value)
    : schemas_(compileSubschemaArray(context, value)) {}

bool PrefixItemsKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray()) return true;
  auto const& items = value->arrayValue();
  // Only positions with both an item and a schema are checked: 5 items against 3 schemas checks
  // indices 0 to 2, and 2 items against 3 schemas checks 0 and 1.
  std::size_t const count = std::min(items.size(), schemas_.size());
  bool valid = true;
  for (std::size_t index = 0; index < count; ++index) {
    // A failure doesn't stop the loop, so every failing prefix item gets its own issue.
    if (schemas_[index]->validate(items[index], result)) continue;
    result.addIssue(kItemMismatch, items[index]);
    valid = false;
  }
  // Items count as evaluated even when they failed; the range is recorded only when an
  // evaluated-indices annotation exists for this array.
  if (EvaluatedIndicesAnnotation* evaluated = EvaluatedIndicesAnnotation::get(result, value))
    evaluated->addRange(0, count);
  result.addAnnotation(value, kPrefixItemsCount,
                       std::make_unique<PrefixItemsCountAnnotation>(count));
  return valid;
}

ItemsKeyword::ItemsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value) {
  // A boolean schema is accepted, but an array (the older items form) is rejected at compile time.
  if (!value->isObject() && !value->isBoolean())
    throw jv::JVError("items schema must be an object", value);
  schema_ = compileSubschema(context, value);
}

bool ItemsKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray()) return true;
  std::size_t first = 0;
  // Without a prefix count, as for "items" alone, checking starts at index 0; with 3 prefix
  // schemas over 5 items, only indices 3 and 4 are checked.
  if (auto const* prefix = dynamic_cast<PrefixItemsCountAnnotation const*>(
          result.findAnnotation(value, kPrefixItemsCount))) {
    first = prefix->count;
  }
  auto const& items = value->arrayValue();
  bool valid = true;
  for (std::size_t index = first; index < items.size(); ++index) {
    if (schema_->validate(items[index], result)) continue;
    result.addIssue(kItemMismatch, items[index]);
    valid = false;
  }
  if (EvaluatedIndicesAnnotation* evaluated = EvaluatedIndicesAnnotation::get(result, value))
    evaluated->addRange(first, items.size());
  return valid;
}

ItemsKeywordGroup::ItemsKeywordGroup(std::shared_ptr<SchemaContext> const& context,
                                     jv::JV const* schemaObject) {
  if (jv::JV const* value = schemaObject->property(PrefixItemsKeyword::Key)) {
    // The segment lasts only while the subschema compiles, so its location ends in the keyword's
    // name.
    PathSegment const segment(*context, PrefixItemsKeyword::Key);
    prefixItems_ = std::make_unique<PrefixItemsKeyword>(context, value);
  }
  if (jv::JV const* value = schemaObject->property(ItemsKeyword::Key)) {
    PathSegment const segment(*context, ItemsKeyword::Key);
    items_ = std::make_unique<ItemsKeyword>(context, value);
  }
}

void ItemsKeywordGroup::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                    JVKeywordList& keywords, jv::JV const* schemaObject) {
  if (schemaObject->hasProperty(PrefixItemsKeyword::Key) ||
      schemaObject->hasProperty(ItemsKeyword::Key)) {
    keywords.push_back(std::make_unique<ItemsKeywordGroup>(context, schemaObject));
  }
}

bool ItemsKeywordGroup::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isArray()) return true;
  bool valid = true;
  if (prefixItems_ != nullptr) {
    result.addAnnotation(value, kPrefixItemsCount, std::make_unique<PrefixItemsCountAnnotation>(0));
    if (!prefixItems_->validate(value, result)) {
      result.addIssue(kItemMismatch, value);
      valid = false;
    }
  }
  // "items" runs even after "prefixItems" failed, so the issues of both keywords are reported.
  if (items_ != nullptr && !items_->validate(value, result)) {
    result.addIssue(kItemMismatch, value);
    valid = false;
  }
  // Removing the count keeps it from reaching other keywords that later examine the same array.
  if (prefixItems_ != nullptr) result.removeAnnotation(value, kPrefixItemsCount);
  return valid;
}

}  // namespace corvane::jv::schema::draft2020_12
