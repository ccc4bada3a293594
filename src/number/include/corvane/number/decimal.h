#pragma once

// The decimal a number stands for: the value of the text the program writes for it
// (Number::shortestString), which is what a reader of that text takes. A double stands for its
// shortest round-trip text (0.1 is one tenth, not the binary fraction nearest to it), an integer
// for itself, a big float for its shortest text at its precision. Number::isMultipleOf divides in
// doubles, where every number above 2^53 passes for a multiple of 1.5; the sample generator
// draws and checks its values by these decimals instead.

#include <compare>
#include <optional>
#include <string>

#include "corvane/number/number.h"

namespace number {

// (-1)^negative x digits x 10^exponent.
struct Decimal {
  bool negative = false;
  // The significant digits, without leading or trailing zeros; empty for zero (never negative).
  std::string digits;
  long exponent = 0;

  friend bool operator==(Decimal const&, Decimal const&) = default;
  // By value.
  friend std::strong_ordering operator<=>(Decimal const& left, Decimal const& right);
};

// None for NaN and the infinities.
std::optional<Decimal> decimalOf(Number const& value);

// The number whose text is `decimal`, of the kind a reader of that text makes where it can: a Long
// or ULong for an integer they hold, else a double, else a big float. None where even the big
// float's text is another decimal (more significant digits than its precision keeps, about 300).
std::optional<Number> numberOf(Decimal const& decimal);

// The big float nearest to `decimal`, also where a double would hold it.
Number bigFloatOf(Decimal const& decimal);

// Whether value / divisor is an integer, both read as the decimals they stand for: 0.3 is a
// multiple of 0.1, 100000000000000001 is not one of 1.5, 5e300 is one of 1e300. False for a zero
// divisor, NaN or an infinity. The powers of ten are weighed by their factors two and five, never
// written out, so that 1e-100000 against 1 costs what 0.1 against 1 does.
bool isExactMultiple(Number const& value, Number const& divisor);

// The least positive integer that is a multiple of `step` (finite and positive), read as its
// decimal: 3 for 1.5, 1 for 0.1 and for 1e-400, 201 for 100.5, 1e300 for 1e300.
Decimal leastWholeMultiple(Number const& step);

}  // namespace number
