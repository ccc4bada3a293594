#pragma once

// IntegerPart -- integer schemas: one uniform draw in [min, max], written times the step (the
// schema's integer "multipleOf", else 1; the bounds then count steps).

#include <random>

#include "context.h"

namespace corvane::jv_generator {

class IntegerPart final : public GenBase {
 public:
  // Throws openapi::NodeError "Min must be less than or equal to max" (without a node).
  IntegerPart(long min, long max, long step = 1);
  void generate(Context& context, jv::JV* out) override;

 private:
  std::uniform_int_distribution<long> distribution_;
  long step_;
};

}  // namespace corvane::jv_generator
