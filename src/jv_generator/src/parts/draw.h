#pragma once

// The drawing primitives the parts share.

#include <cstddef>
#include <random>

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

// One raw engine step tells which of two forms a part writes.
inline bool drawOdd(Context& context) { return context.random()() % 2 == 1; }

}  // namespace corvane::jv_generator
