#pragma once

// NumberPart -- number schemas: min + u * (max - min) for one uniform u in [0, 1) (two engine
// steps), nudged inside an exclusive bound it lands on.
// FractionStepPart -- number schemas with a fractional "multipleOf": one uniform count of steps in
// [first, last], written times the step as a floating-point number (rounding may leave a product
// that the check of the value refuses, and it is drawn again).

#include <random>

#include "context.h"

namespace corvane::jv_generator {

class NumberPart final : public GenBase {
 public:
  // Throws openapi::NodeError "Min must be less than or equal to max" (without a node) when no
  // number lies in the range.
  NumberPart(double min, double max, bool exclusiveMin = false, bool exclusiveMax = false);
  void generate(Context& context, jv::JV* out) override;

 private:
  double min_;
  double max_;
  bool exclusiveMin_;
  bool exclusiveMax_;
};

class FractionStepPart final : public GenBase {
 public:
  // Throws openapi::NodeError "Min must be less than or equal to max" (without a node).
  FractionStepPart(long first, long last, double step);
  void generate(Context& context, jv::JV* out) override;

 private:
  std::uniform_int_distribution<long> distribution_;
  double step_;
};

}  // namespace corvane::jv_generator
