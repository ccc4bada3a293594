#pragma once

// NumberPart -- number schemas: min + u * (max - min) for one uniform u in [0, 1) (two engine
// steps), nudged inside an exclusive bound it lands on.
// FractionStepPart -- number schemas with a fractional "multipleOf": one uniform count of steps in
// [first, last], written times the step as a floating-point number (rounding may leave a product
// that the check of the value refuses, and it is drawn again).
// LatticePart -- numeric schemas with a step (their "multipleOf", or 1 for whole numbers) that
// the other parts do not draw (bounds or steps beyond the longs and the doubles, a step the
// doubles do not write exactly): one uniform count in [first, last], written as the multiple
// origin + count of a Lattice.
// NumberGridPart -- number schemas without a step that longs and doubles do not hold (bounds
// beyond them, a range between two neighbouring doubles): one uniform count in [first, last],
// written as origin + count * spacing in big floats, so that the value is exact to their
// precision. Where the spacing and the value are doubles, the value is written as a 64-bit
// integer or a double, which print short.
// NumberSpanPart -- the same for a range, each value shortened to 17 significant digits where
// that keeps it between the first and the last of the grid (the exact sum of a big float range
// and its spacing prints with hundreds of digits).

#include <optional>
#include <random>

#include "context.h"
#include "corvane/number/number.h"

namespace corvane::jv_generator {

class NumberPart final : public GenBase {
 public:
  // The factory builds it only for a range that holds a value: min <= max, and min < max where a
  // bound is exclusive.
  NumberPart(double min, double max, bool exclusiveMin = false, bool exclusiveMax = false);
  bool generate(Context& context, jv::JV* out) override;

 private:
  double min_;
  double max_;
  bool exclusiveMin_;
  bool exclusiveMax_;
};

class FractionStepPart final : public GenBase {
 public:
  // first <= last, as for IntegerPart.
  FractionStepPart(long first, long last, double step);
  bool generate(Context& context, jv::JV* out) override;

 private:
  std::uniform_int_distribution<long> distribution_;
  double step_;
};

// The multiples of unit x 10^scale, unit a positive integer: a step as the decimal its text
// writes (1.5 is 15 x 10^-1, 1e300 is 1 x 10^300), so that each multiple is exactly one. Counts
// hold the multiples' digits in big floats, which keep integers of up to 300 digits exactly.
struct Lattice {
  // Digits of the multiples that a big float holds and writes back exactly.
  static constexpr long kDigits = 300;

  number::Number unit;  // a big float holding the integer
  long scale = 0;

  // The distance between two neighbouring multiples, to the precision of the big floats.
  number::Number spacing() const;
  // The multiple count x unit x 10^scale, as the number that writes it: a 64-bit integer, a
  // double or a big float. None where count x unit has more than kDigits digits.
  std::optional<number::Number> multiple(number::Number const& count) const;
};

class LatticePart final : public GenBase {
 public:
  // first <= last, as for IntegerPart; every multiple from origin + first to origin + last
  // written (the factory checks the two ends).
  LatticePart(Lattice lattice, number::Number const& origin, long first, long last);
  bool generate(Context& context, jv::JV* out) override;

 private:
  Lattice lattice_;
  number::Number origin_;
  std::uniform_int_distribution<long> distribution_;
};

class NumberGridPart final : public GenBase {
 public:
  // first <= last, as for IntegerPart.
  NumberGridPart(number::Number const& origin, number::Number const& spacing, long first,
                 long last);
  bool generate(Context& context, jv::JV* out) override;

 private:
  number::Number origin_;
  number::Number spacing_;
  bool spacingIsDouble_;
  std::uniform_int_distribution<long> distribution_;
};

class NumberSpanPart final : public GenBase {
 public:
  // first <= last, as for IntegerPart.
  NumberSpanPart(number::Number const& low, number::Number const& spacing, long first, long last);
  bool generate(Context& context, jv::JV* out) override;

 private:
  NumberGridPart grid_;
  number::Number lowest_;
  number::Number highest_;
};

}  // namespace corvane::jv_generator
