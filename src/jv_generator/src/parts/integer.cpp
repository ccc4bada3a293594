#include "parts/integer.h"

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"

namespace corvane::jv_generator {

IntegerPart::IntegerPart(long min, long max, long step) : step_(step) {
  if (min > max) throw openapi::NodeError("Min must be less than or equal to max", nullptr);
  distribution_ = std::uniform_int_distribution<long>(min, max);
}

void IntegerPart::generate(Context& context, jv::JV* out) {
  out->setNumericValue(distribution_(context.random()) * step_);
}

}  // namespace corvane::jv_generator
