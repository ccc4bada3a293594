#pragma once

// NumberPart -- number schemas: min + u * (max - min) for one uniform u in [0, 1) (two engine
// steps), nudged inside an exclusive bound it lands on.
// FractionStepPart -- number schemas with a fractional "multipleOf": one uniform count of steps in
// [first, last], written times the step as a floating-point number (rounding may leave a product
// that the check of the value refuses, and it is drawn again).
// NumberGridPart -- numeric schemas that longs and doubles do not hold (bounds or steps beyond
// them, a range between two neighbouring doubles): one uniform count in [first, last], written as
// origin + count * spacing in big floats, so that the value is exact to their precision. Where the
// spacing and the value are doubles, the value is written as a 64-bit integer or a double, which
// print short (every check of a multiple that the big float passes, the double passes too).
// NumberSpanPart -- the same for a range without step, each value shortened to 17 significant
// digits where that keeps it between the first and the last of the grid (the exact sum of a big
// float range and its spacing prints with hundreds of digits).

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
