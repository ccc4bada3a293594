/*
 * Draws the schema's own object; only where it breaks the choice and a redraw is granted are the
 * branches drawn instead.
 */
#include "parts/object_choice.h"

namespace corvane::jv_generator {

bool ObjectChoicePart::generate(Context& context, jv::JV* out) {
  if (!object_->generate(context, out)) return false;
  // Without a redraw left, the breaking value is kept and counts as a success.
  if (context.matches(choice_, out) || !context.takeRedraw()) return true;
  context.discard(out);
  return branches_->generate(context, out);
}

}  // namespace corvane::jv_generator
