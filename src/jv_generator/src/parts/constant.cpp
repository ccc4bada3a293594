/*
 * Two parts that always succeed: one writes null, and the other hands the output to the context's
 * truthy value.
 */
#include "parts/constant.h"

#include "corvane/jv/jv.h"

namespace corvane::jv_generator {

bool NullPart::generate(Context&, jv::JV* out) {
  out->setNull();
  return true;
}

bool TruthyPart::generate(Context& context, jv::JV* out) {
  context.generateTruthy(out);
  return true;
}

}  // namespace corvane::jv_generator
