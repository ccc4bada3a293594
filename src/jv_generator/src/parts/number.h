#pragma once

// NumberPart -- number schemas: min + u * (max - min) for one uniform u in [0, 1) (two engine
// steps), nudged inside an exclusive bound it lands on.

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

}  // namespace corvane::jv_generator
