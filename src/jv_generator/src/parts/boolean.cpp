/*
 * Fills a boolean value: BooleanPart takes the negation of drawOdd, while TruePart and FalsePart
 * set a fixed value and leave the context unused.
 */
#include "parts/boolean.h"

#include "corvane/jv/jv.h"
#include "parts/draw.h"

namespace corvane::jv_generator {

bool BooleanPart::generate(Context& context, jv::JV* out) {
  out->setBoolean(!drawOdd(context));
  return true;
}

bool TruePart::generate(Context&, jv::JV* out) {
  out->setBoolean(true);
  return true;
}

bool FalsePart::generate(Context&, jv::JV* out) {
  out->setBoolean(false);
  return true;
}

}  // namespace corvane::jv_generator
