#pragma once

// MultiTypePart -- schemas of several types: one equal-chance choice among the alternatives (one
// per type, in the order null, boolean, integer, number, string, object, array), then the chosen
// alternative's draws. Where values stay minimal the first alternative is taken, without a draw:
// null or a scalar when the schema allows one. Where null is to be avoided, the choice is among the
// others. A type without a value gives way to the others, in order, each a redraw of
// the value's budget.

#include <random>
#include <vector>

#include "context.h"

namespace corvane::jv_generator {

class MultiTypePart final : public GenBase {
 public:
  // Throws openapi::NodeError "Empty list of alternatives for multi-type part" (without a node)
  // for none.
  // `startsWithNull`: the first alternative writes null.
  explicit MultiTypePart(std::vector<GenPtr> alternatives, bool startsWithNull = false);
  bool generate(Context& context, jv::JV* out) override;

 private:
  std::size_t chosenAlternative(Context& context);

  std::vector<GenPtr> alternatives_;
  std::discrete_distribution<std::size_t> distribution_;
  // Over the alternatives after the null one, when the first is null.
  std::discrete_distribution<std::size_t> nonNullDistribution_;
  bool startsWithNull_ = false;
};

}  // namespace corvane::jv_generator
