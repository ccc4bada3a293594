#include "parts/multi_type.h"

#include "corvane/openapi/node.h"
#include "parts/draw.h"

namespace corvane::jv_generator {

MultiTypePart::MultiTypePart(std::vector<GenPtr> alternatives)
    : alternatives_(std::move(alternatives)) {
  if (alternatives_.empty()) {
    throw openapi::NodeError("Empty list of alternatives for multi-type part", nullptr);
  }
  distribution_ = equalChance(alternatives_.size());
}

void MultiTypePart::generate(Context& context, jv::JV* out) {
  // The alternatives come in the order null, boolean, integer, number, string, object, array:
  // the first nests least.
  if (context.atDepthLimit()) {
    alternatives_.front()->generate(context, out);
    return;
  }
  alternatives_[distribution_(context.random())]->generate(context, out);
}

}  // namespace corvane::jv_generator
