#include "parts/boolean.h"

#include "corvane/jv/jv.h"
#include "parts/draw.h"

namespace corvane::jv_generator {

void BooleanPart::generate(Context& context, jv::JV* out) { out->setBoolean(!drawOdd(context)); }

void TruePart::generate(Context&, jv::JV* out) { out->setBoolean(true); }

void FalsePart::generate(Context&, jv::JV* out) { out->setBoolean(false); }

}  // namespace corvane::jv_generator
