#pragma once

// ArrayPart -- array schemas: one uniform count in [minItems, maxItems], then each item through
// the item schema (or 42 without one). Where values stay minimal: the schema's fewest items,
// without a draw; a budget spent while the items are added ends the array at that many. With
// "uniqueItems" an item equal to an earlier one is drawn again a few times, then left out; fewer
// distinct items than the schema's minimum fail. Items beyond the minimum end where one would be
// longer than the caps allow.

#include <random>

#include "context.h"

namespace corvane::jv_generator {

class ArrayPart final : public GenBase {
 public:
  // `fewestItems`: the schema's own minimum (for minimal values). Throws openapi::NodeError
  // "Size range must be ordered" (without a node).
  ArrayPart(openapi::Schema const* items, unsigned long minItems, unsigned long maxItems,
            unsigned long fewestItems = 0, bool uniqueItems = false);
  void generate(Context& context, jv::JV* out) override;

 private:
  openapi::Schema const* items_;
  void generateItem(Context& context, jv::JV* item) const;
  // An item beyond the schema's minimum; false, with the item removed, when it would be longer
  // than the caps allow.
  bool generateOptionalItem(Context& context, jv::JV* out, jv::JV* item) const;
  // Whether the last item of the array equals an earlier one.
  static bool lastIsRepeated(jv::JV const* array);

  unsigned long fewestItems_;
  bool uniqueItems_;
  std::uniform_int_distribution<unsigned long> distribution_;
};

}  // namespace corvane::jv_generator
