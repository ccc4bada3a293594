#include "parts/integer.h"

#include "corvane/foundation/assert.h"
#include "corvane/jv/jv.h"

namespace corvane::jv_generator {

IntegerPart::IntegerPart(long min, long max, long step) : step_(step) {
  if (min > max) {
    corvane::precondition_failed("min <= max", nullptr, "src/jv_generator/src/parts/integer",
                                 __LINE__);
  }
  distribution_ = std::uniform_int_distribution<long>(min, max);
}

bool IntegerPart::generate(Context& context, jv::JV* out) {
  // A product beyond the longs wraps around, as it always has (the factory allows that only where
  // the wrapped value still fits the schema); unsigned, so that it is defined.
  auto const count = static_cast<unsigned long>(distribution_(context.random()));
  out->setNumericValue(static_cast<long>(count * static_cast<unsigned long>(step_)));
  return true;
}

}  // namespace corvane::jv_generator
