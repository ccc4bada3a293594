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

bool MultiTypePart::generate(Context& context, jv::JV* out) {
  std::size_t const chosen = chosenAlternative(context);
  if (alternatives_[chosen]->generate(context, out)) return true;
  // A type without a value gives way to the others.
  return drawAnotherAlternative(
             context, out, alternatives_.size(),
             [chosen](std::size_t index) { return index == chosen; },
             [&](std::size_t index) { return alternatives_[index]->generate(context, out); })
      .has_value();
}

std::size_t MultiTypePart::chosenAlternative(Context& context) {
  // The alternatives come in the order null, boolean, integer, number, string, object, array:
  // the first nests least.
  bool const skipNull = startsWithNull_ && context.avoidsNull();
  if (context.staysMinimal()) return skipNull ? 1 : 0;
  if (skipNull) return 1 + nonNullDistribution_(context.random());
  return distribution_(context.random());
}

}  // namespace corvane::jv_generator
