#include "parts/multi_type.h"

#include "corvane/openapi/node.h"
#include "parts/draw.h"

namespace corvane::jv_generator {

MultiTypePart::MultiTypePart(std::vector<GenPtr> alternatives, bool startsWithNull)
    : alternatives_(std::move(alternatives)),
      startsWithNull_(startsWithNull && alternatives_.size() > 1) {
  if (alternatives_.empty()) {
    throw openapi::NodeError("Empty list of alternatives for multi-type part", nullptr);
  }
  distribution_ = equalChance(alternatives_.size());
  if (startsWithNull_) nonNullDistribution_ = equalChance(alternatives_.size() - 1);
}

void MultiTypePart::generate(Context& context, jv::JV* out) {
  // The alternatives come in the order null, boolean, integer, number, string, object, array:
  // the first nests least.
  bool const skipNull = startsWithNull_ && context.avoidsNull();
  if (context.staysMinimal()) {
    alternatives_[skipNull ? 1 : 0]->generate(context, out);
    return;
  }
  if (skipNull) {
    alternatives_[1 + nonNullDistribution_(context.random())]->generate(context, out);
    return;
  }
  alternatives_[distribution_(context.random())]->generate(context, out);
}

}  // namespace corvane::jv_generator
