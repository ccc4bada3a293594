#pragma once

// The drawing primitives the parts share.

#include <cstddef>
#include <random>

#include "context.h"
#include "no_value.h"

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

// After one of `count` alternatives had no value (NoValueError): draws the others that `skip` does
// not rule out, in order, each a redraw of the value's budget, until `draw` gives one a value, and
// returns its index. Throws NoValueError (without a node) when none has.
template <typename Skip, typename Draw>
std::size_t drawAnotherAlternative(Context& context, jv::JV* out, std::size_t count,
                                   Skip const& skip, Draw const& draw) {
  for (std::size_t index = 0; index < count; ++index) {
    if (skip(index)) continue;
    if (!context.takeRedraw()) break;
    context.discard(out);
    try {
      draw(index);
      return index;
    } catch (NoValueError const&) {
      // the next one, then
    }
  }
  throw NoValueError("No sample value satisfies the schema", nullptr);
}

// One raw engine step tells which of two forms a part writes.
inline bool drawOdd(Context& context) { return context.random()() % 2 == 1; }

}  // namespace corvane::jv_generator
