#include "parts/number.h"

#include <cmath>
#include <random>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"

namespace corvane::jv_generator {

NumberPart::NumberPart(double min, double max, bool exclusiveMin, bool exclusiveMax)
    : min_(min), max_(max), exclusiveMin_(exclusiveMin), exclusiveMax_(exclusiveMax) {
  bool const empty = (exclusiveMin || exclusiveMax) ? !(min < max) : !(min <= max);
  if (empty) throw openapi::NodeError("Min must be less than or equal to max", nullptr);
}

void NumberPart::generate(Context& context, jv::JV* out) {
  double value = std::uniform_real_distribution<double>(min_, max_)(context.random());
  if (exclusiveMin_ && value <= min_) value = std::nextafter(min_, max_);
  if (exclusiveMax_ && value >= max_) value = std::nextafter(max_, min_);
  out->setNumericValue(value);
}

FractionStepPart::FractionStepPart(long first, long last, double step) : step_(step) {
  if (first > last) throw openapi::NodeError("Min must be less than or equal to max", nullptr);
  distribution_ = std::uniform_int_distribution<long>(first, last);
}

void FractionStepPart::generate(Context& context, jv::JV* out) {
  out->setNumericValue(static_cast<double>(distribution_(context.random())) * step_);
}

}  // namespace corvane::jv_generator
