/*
 * Builds the count range a string or array part draws from, and the error raised when the schema's
 * minimum exceeds its cap.
 */
#include "bounds.h"

#include <fmt/core.h>

namespace corvane::jv_generator {

CountCapError::CountCapError(std::size_t count, unsigned long cap)
    : NoValueError(fmt::format("Minimum count {} is above the sample limit of {}", count, cap),
                   nullptr) {}

Range<unsigned long> resolveCountRange(std::optional<std::size_t> const& min,
                                       std::optional<std::size_t> const& max,
                                       unsigned long fallbackMin, unsigned long fallbackMax,
                                       unsigned long cap) {
  Range<unsigned long> range{0, 0};
  // A lone maximum pins the minimum at 0: resolveRange would pull it down from a maximum below
  // fallbackMin, so maxItems 3 over fallbacks 20..30 would give 3 less 10, below zero for an
  // unsigned count.
  if (max) {
    range = {min.value_or(0), *max};
  } else {
    range = resolveRange<unsigned long>(min, std::nullopt, fallbackMin, fallbackMax);
  }
  if (range.min > cap) throw CountCapError(range.min, cap);
  if (range.max > cap) range.max = cap;
  return range;
}

}  // namespace corvane::jv_generator
