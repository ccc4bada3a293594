#pragma once

// ArrayPart -- array schemas: one uniform count in [minItems, maxItems], then each item through its
// schema: item i through "prefixItems" entry i, then, where the schema has "contains", as many
// items as "minContains" asks (one without it) through "contains", the rest through "items" (42
// without one). Where values stay minimal: the schema's fewest items, without a draw; a budget
// spent while the items are added ends the array at that many. With "uniqueItems" an item equal to
// an earlier one is drawn again a few times, then left out; fewer distinct items than the schema's
// minimum fail. Items beyond the minimum end where one has no value.

#include <random>
#include <vector>

#include "context.h"

namespace corvane::jv_generator {

// The schemas an array part draws its items from, in order; a null schema gives 42.
struct ArrayItems {
  std::vector<openapi::Schema const*> prefix;
  // Drawn for the `containsCount` items after the prefix.
  openapi::Schema const* contains = nullptr;
  unsigned long containsCount = 0;
  openapi::Schema const* rest = nullptr;
};

class ArrayPart final : public GenBase {
 public:
  // `fewestItems`: the schema's own minimum (for minimal values). Throws openapi::NodeError
  // "Size range must be ordered" (without a node).
  ArrayPart(ArrayItems items, unsigned long minItems, unsigned long maxItems,
            unsigned long fewestItems = 0, bool uniqueItems = false);
  bool generate(Context& context, jv::JV* out) override;

 private:
  // False where the item's schema has no value.
  [[nodiscard]] bool generateItem(Context& context, jv::JV* item, std::size_t index) const;
  // An item beyond the schema's minimum; false, with the item removed, when its schema has no
  // value.
  bool generateOptionalItem(Context& context, jv::JV* out, jv::JV* item, std::size_t index) const;
  // Whether the last item of the array equals an earlier one.
  static bool lastIsRepeated(jv::JV const* array);

  ArrayItems items_;
  unsigned long fewestItems_;
  bool uniqueItems_;
  std::uniform_int_distribution<unsigned long> distribution_;
};

}  // namespace corvane::jv_generator
