#include "parts/array.h"

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"
#include "parts/depth_limit.h"

namespace corvane::jv_generator {

ArrayPart::ArrayPart(openapi::Schema const* items, unsigned long minItems, unsigned long maxItems,
                     bool allowsEmpty)
    : items_(items), allowsEmpty_(allowsEmpty) {
  if (minItems > maxItems) throw openapi::NodeError("Size range must be ordered", nullptr);
  distribution_ = std::uniform_int_distribution<unsigned long>(minItems, maxItems);
}

void ArrayPart::generate(Context& context, jv::JV* out) {
  out->setArray();
  if (context.depth() >= kMaxDepth) {
    if (!allowsEmpty_) throwTooDeep();
    return;
  }
  LevelScope const level(context);
  unsigned long const count = distribution_(context.random());
  for (unsigned long i = 0; i < count; ++i) {
    jv::JV* const item = out->addNull();
    if (items_ != nullptr) {
      context.generate(items_, item);
    } else {
      context.generateTruthy(item);
    }
  }
}

}  // namespace corvane::jv_generator
