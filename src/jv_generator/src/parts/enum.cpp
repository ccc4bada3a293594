/*
 * Picks one enum value with equal chance and copies it out; an empty list is rejected at
 * construction.
 */
#include "parts/enum.h"

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"
#include "parts/draw.h"

namespace corvane::jv_generator {

EnumPart::EnumPart(std::vector<jv::JV const*> values) : values_(std::move(values)) {
  if (values_.empty()) {
    throw openapi::NodeError("Schema must have at least one enum value", nullptr);
  }
  distribution_ = equalChance(values_.size());
}

bool EnumPart::generate(Context& context, jv::JV* out) {
  // Each drawn index stays below the value count.
  values_[distribution_(context.random())]->cloneTo(out);
  return true;
}

}  // namespace corvane::jv_generator
