/*
 * Builds an array by appending items one at a time through the context and picking each item's
 * schema by its position: prefix entries first, then the "contains" slots, then the rest. The
 * count is a uniform draw set up at construction, or the schema's own minimum when values stay
 * minimal. Items past that minimum may be left out when the budget runs out or their schema has no
 * value. An item that keeps repeating an earlier one is also left out, but the final size check
 * still enforces the minimum.
 */
#include "parts/array.h"

#include <algorithm>
#include <utility>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"

namespace corvane::jv_generator {
namespace {

// Draws of an item that keeps repeating an earlier one, before it is left out.
constexpr int kUniqueAttempts = 8;

}  // namespace

ArrayPart::ArrayPart(ArrayItems items, unsigned long minItems, unsigned long maxItems,
                     unsigned long fewestItems, bool uniqueItems)
    : items_(std::move(items)), fewestItems_(fewestItems), uniqueItems_(uniqueItems) {
  // uniform_int_distribution requires its lower bound not to exceed its upper bound, so an
  // unordered range is refused before the distribution is built.
  if (minItems > maxItems) throw openapi::NodeError("Size range must be ordered", nullptr);
  distribution_ = std::uniform_int_distribution<unsigned long>(minItems, maxItems);
}

bool ArrayPart::generate(Context& context, jv::JV* out) {
  out->setArray();
  unsigned long const count =
      context.staysMinimal() ? fewestItems_ : distribution_(context.random());
  // Returning before the LevelScope means an empty array opens no level.
  if (count == 0) return true;
  LevelScope const level(context);
  for (unsigned long i = 0; i < count; ++i) {
    // Once the budget is spent, or where an item has no value, the array
    // keeps only the items its schema asks for.
    if (i >= fewestItems_ && context.budgetSpent()) break;
    jv::JV* const item = context.addItem(out);
    // The index is read back from the array rather than taken from i, because dropped items shrink
    // it: after a repeated item at position 3 is removed, the next item fills position 3 again and
    // gets that position's schema.
    std::size_t const index = out->size() - 1;
    // Items below the schema's minimum are required: when one has no value, the whole array has
    // none.
    if (i < fewestItems_) {
      if (!generateItem(context, item, index)) return false;
    } else if (!generateOptionalItem(context, out, item, index)) {
      break;
    }
    if (!uniqueItems_) continue;
    // Each redraw discards the repeated item and fills the same slot, at most kUniqueAttempts
    // times, stopping as soon as it is distinct.
    for (int attempt = 0; attempt < kUniqueAttempts && lastIsRepeated(out); ++attempt) {
      context.discard(item);
      if (!generateItem(context, item, index)) return false;
    }
    if (!lastIsRepeated(out)) continue;
    // Still repeated after every attempt: the item is dropped and the loop goes on, so the array
    // can end shorter than count.
    context.removeLastItem(out);
  }
  // Dropping repeated items can leave a required position empty; for example, fewestItems 3 with
  // only two distinct values possible leaves two items and fails here.
  if (out->size() < fewestItems_) return context.noValue("Cannot generate enough distinct items");
  return true;
}

bool ArrayPart::generateOptionalItem(Context& context, jv::JV* out, jv::JV* item,
                                     std::size_t index) const {
  if (generateItem(context, item, index)) return true;
  context.removeLastItem(out);
  return false;
}

bool ArrayPart::generateItem(Context& context, jv::JV* item, std::size_t index) const {
  // With two prefix entries and containsCount 1, indexes 0 and 1 use the prefix, index 2 uses
  // "contains", and index 3 onward uses the rest.
  std::size_t const prefix = items_.prefix.size();
  openapi::Schema const* schema = items_.rest;
  if (index < prefix) {
    schema = items_.prefix[index];
  } else if (index - prefix < items_.containsCount) {
    schema = items_.contains;
  }
  if (schema != nullptr) return context.generate(schema, item);
  context.generateTruthy(item);
  return true;
}

// Only called right after an item was added, so the array is never empty; the last item is
// compared by equal() with every earlier one.
bool ArrayPart::lastIsRepeated(jv::JV const* array) {
  auto const& items = array->arrayValue();
  jv::JV const* const last = items.back();
  return std::any_of(items.begin(), items.end() - 1,
                     [last](jv::JV const* item) { return item->equal(last); });
}

}  // namespace corvane::jv_generator
