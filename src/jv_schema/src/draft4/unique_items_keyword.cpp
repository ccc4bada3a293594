/*
 * Checks "uniqueItems" by bucketing items by hash and comparing each new item with equal() only
 * against earlier items of the same hash.
 */
#include "draft4/unique_items_keyword.h"

#include <cstdint>
#include <map>

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

UniqueItemsKeyword::UniqueItemsKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value) {
  if (!value->isBoolean()) throw jv::JVError("uniqueItems value must be a boolean", value);
  unique_ = value->booleanValue();
}

void UniqueItemsKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                     JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<UniqueItemsKeyword>(context, keywords, schemaObject);
}

bool UniqueItemsKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  // A false setting, or a non-array value, passes without looking at items.
  if (!unique_ || !value->isArray()) return true;
  // The hash only narrows the search: unequal values may share one (1 and 1.5 do).
  std::multimap<std::uint64_t, jv::JV const*> seen;
  for (jv::JV const* item : value->arrayValue()) {
    std::uint64_t const hash = item->hash();
    auto [first, last] = seen.equal_range(hash);
    for (auto candidate = first; candidate != last; ++candidate) {
      if (candidate->second->equal(item)) {
        result.addIssue("array has duplicate items", value);
        // Stops at the first duplicate, so at most one issue is added however many repeats exist.
        return false;
      }
    }
    // Hinting at the end of the range keeps items with the same hash in array order.
    seen.emplace_hint(last, hash, item);
  }
  return true;
}

}  // namespace corvane::jv::schema::draft4
