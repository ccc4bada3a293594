#pragma once

// MultiTypePart -- schemas of several types: one equal-chance choice among the alternatives (one
// per type, in the order null, boolean, integer, number, string, object, array), then the chosen
// alternative's draws. At the depth limit the first alternative is taken, without a draw: null or a
// scalar when the schema allows one.

#include <random>
#include <vector>

#include "context.h"

namespace corvane::jv_generator {

class MultiTypePart final : public GenBase {
 public:
  // Throws openapi::NodeError "Empty list of alternatives for multi-type part" (without a node)
  // for none.
  explicit MultiTypePart(std::vector<GenPtr> alternatives);
  void generate(Context& context, jv::JV* out) override;

 private:
  std::vector<GenPtr> alternatives_;
  std::discrete_distribution<std::size_t> distribution_;
};

}  // namespace corvane::jv_generator
