#pragma once

// Whether a number read from a literal holds the literal's value: a literal beyond the big-float
// exponent range comes out as an infinity or a zero, which the readers refuse instead of keeping.

#include <string>
#include <string_view>

#include "corvane/number/number.h"

namespace corvane::jv {

inline bool holdsLiteral(number::Number const& value, std::string_view literal) {
  if (value.isInfinity() || value.isNaN()) return false;
  if (value) return true;
  // A zero: right only when every digit of the mantissa is zero.
  for (char const c : literal) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return false;
  }
  return true;
}

// The literal as an error names it: a hostile one may be megabytes long.
inline std::string literalForMessage(std::string_view literal) {
  constexpr std::size_t kShown = 64;
  if (literal.size() <= kShown) return std::string(literal);
  std::string shown(literal.substr(0, kShown));
  shown += "...";
  return shown;
}

}  // namespace corvane::jv
