#pragma once

// The drawing primitives the parts share.

#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include "context.h"

namespace corvane::jv_generator {

// An equal-chance choice among `count` entries, as a discrete distribution with weight 1 each
// draws it: no engine step for one entry.
inline std::discrete_distribution<std::size_t> equalChance(std::size_t count) {
  std::discrete_distribution<std::size_t> distribution;
  if (count > 0) {
    std::vector<double> const weights(count, 1.0);
    distribution = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  }
  return distribution;
}

// After one of `count` alternatives had no value (the failure noted last): draws the others that
// `skip` does not rule out, in order, each a redraw of the value's budget, until `draw` (false for
// none) gives one a value, and returns its index. None when none has: the failure noted is that
// the place is too deep where one of them found that, else that no value satisfies the schema.
template <typename Skip, typename Draw>
std::optional<std::size_t> drawAnotherAlternative(Context& context, jv::JV* out, std::size_t count,
                                                  Skip const& skip, Draw const& draw) {
  std::optional<Failure> tooDeep;
  auto const noteDepth = [&] {
    if (!tooDeep && context.failure().tooDeep) tooDeep = context.failure();
  };
  noteDepth();
  for (std::size_t index = 0; index < count; ++index) {
    if (skip(index)) continue;
    if (!context.takeRedraw()) break;
    context.discard(out);
    if (draw(index)) return index;
    noteDepth();
  }
  if (tooDeep) {
    context.noValue(tooDeep->message, tooDeep->node, true);
  } else {
    context.noValue("No sample value satisfies the schema");
  }
  return std::nullopt;
}

// One raw engine step tells which of two forms a part writes.
inline bool drawOdd(Context& context) { return context.random()() % 2 == 1; }

}  // namespace corvane::jv_generator
