#include "parts/multi_type.h"

#include "corvane/openapi/node.h"
#include "parts/draw.h"

namespace corvane::jv_generator {

MultiTypePart::MultiTypePart(std::vector<GenPtr> alternatives, int nullIndex)
    : alternatives_(std::move(alternatives)), nullIndex_(nullIndex) {
  if (alternatives_.empty()) {
    throw openapi::NodeError("Empty list of alternatives for multi-type part", nullptr);
  }
  distribution_ = equalChance(alternatives_.size());
}

void MultiTypePart::generate(Context& context, jv::JV* out) {
  if (context.depth() >= kMaxDepth && nullIndex_ >= 0) {
    alternatives_[static_cast<std::size_t>(nullIndex_)]->generate(context, out);
    return;
  }
  alternatives_[distribution_(context.random())]->generate(context, out);
}

}  // namespace corvane::jv_generator
