#include "parts/constant.h"

#include "corvane/jv/jv.h"

namespace corvane::jv_generator {

void NullPart::generate(Context&, jv::JV* out) { out->setNull(); }

void TruthyPart::generate(Context& context, jv::JV* out) { context.generateTruthy(out); }

}  // namespace corvane::jv_generator
