#pragma once

// How the factory turns a schema's bounds and the configuration's fallbacks into the range a part
// draws from.

#include <cstddef>
#include <optional>
#include <string>

#include "corvane/number/number.h"
#include "corvane/openapi/node.h"
#include "no_value.h"

namespace corvane::jv_generator {

// Arrays and strings are never generated longer than this, whatever the schema allows.
inline constexpr unsigned long kMaxItemsCap = 100;
inline constexpr unsigned long kMaxLengthCap = 1000;

// A minimum count or length above its cap: "Minimum count {count} is above the sample limit of
// {cap}". The schema has no sample; its part throws this, located at the schema, when a value is
// asked of it, so that an optional place holding it (a property, an array item beyond the
// minimum) is left out, as the size limits leave optional content out.
class CountCapError : public NoValueError {
 public:
  CountCapError(std::size_t count, unsigned long cap);
  CountCapError(std::string const& message, openapi::Node const* node)
      : NoValueError(message, node) {}
};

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
// minimum at 0. Throws CountCapError (without a node) when the minimum exceeds the cap; a larger
// maximum is lowered to it.
Range<unsigned long> resolveCountRange(std::optional<std::size_t> const& min,
                                       std::optional<std::size_t> const& max,
                                       unsigned long fallbackMin, unsigned long fallbackMax,
                                       unsigned long cap);

}  // namespace corvane::jv_generator
