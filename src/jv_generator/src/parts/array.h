#pragma once

// ArrayPart -- array schemas: one uniform count in [minItems, maxItems], then each item through
// the item schema (or 42 without one). At the depth limit the array is empty when minItems allows.

#include <random>

#include "context.h"

namespace corvane::jv_generator {

class ArrayPart final : public GenBase {
 public:
  // `allowsEmpty`: whether the schema accepts an empty array (for the depth limit). Throws
  // openapi::NodeError "Size range must be ordered" (without a node).
  ArrayPart(openapi::Schema const* items, unsigned long minItems, unsigned long maxItems,
            bool allowsEmpty = true);
  void generate(Context& context, jv::JV* out) override;

 private:
  openapi::Schema const* items_;
  bool allowsEmpty_;
  std::uniform_int_distribution<unsigned long> distribution_;
};

}  // namespace corvane::jv_generator
