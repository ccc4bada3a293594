#pragma once

// How the factory turns a schema's bounds and the configuration's fallbacks into the range a part
// draws from.

#include <optional>

#include "corvane/number/number.h"

namespace corvane::jv_generator {

// Arrays and strings are never generated longer than this, whatever the schema allows.
inline constexpr unsigned long kMaxItemsCap = 100;
inline constexpr unsigned long kMaxLengthCap = 1000;

template <typename T>
struct Range {
  T min;
  T max;
};

// The schema's bounds where given, else the fallbacks. A lone bound beyond the fallback range
// takes the other bound with it, keeping the fallback range's width (a minimum of 20 over the
// fallbacks 0..10 gives 20..30).
template <typename T>
Range<T> resolveRange(std::optional<T> const& min, std::optional<T> const& max,
                      T const& fallbackMin, T const& fallbackMax) {
  Range<T> range{min.value_or(fallbackMin), max.value_or(fallbackMax)};
  if (min && !max && fallbackMax < range.min) {
    range.max = range.min;
    range.max += fallbackMax - fallbackMin;
  } else if (max && !min && range.max < fallbackMin) {
    range.min = range.max;
    range.min -= fallbackMax - fallbackMin;
  }
  return range;
}

// The counts of strings and arrays: as resolveRange, except that a maximum given alone keeps the
// minimum at 0. Throws openapi::NodeError (without a node) when the minimum exceeds the cap; a
// larger maximum is lowered to it.
Range<unsigned long> resolveCountRange(std::optional<std::size_t> const& min,
                                       std::optional<std::size_t> const& max,
                                       unsigned long fallbackMin, unsigned long fallbackMax,
                                       unsigned long cap);

}  // namespace corvane::jv_generator
