#pragma once

// IntegerPart -- integer schemas: one uniform draw in [min, max], written times the step (the
// schema's integer "multipleOf", else 1; the bounds then count steps) in 64-bit arithmetic.

#include <random>

#include "context.h"

namespace corvane::jv_generator {

class IntegerPart final : public GenBase {
 public:
  // The factory builds it only for a range that holds a value: min <= max.
  IntegerPart(long min, long max, long step = 1);
  bool generate(Context& context, jv::JV* out) override;

 private:
  std::uniform_int_distribution<long> distribution_;
  long step_;
};

}  // namespace corvane::jv_generator
