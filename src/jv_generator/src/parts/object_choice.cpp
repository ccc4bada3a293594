#include "parts/object_choice.h"

namespace corvane::jv_generator {

void ObjectChoicePart::generate(Context& context, jv::JV* out) {
  object_->generate(context, out);
  if (context.matches(choice_, out) || !context.takeRedraw()) return;
  context.discard(out);
  branches_->generate(context, out);
}

}  // namespace corvane::jv_generator
