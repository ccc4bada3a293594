/*
 * Draws the schema's own part, then checks that value against the branch that "if" selects. Where
 * the branch refuses the value, the value is discarded and drawn again, from the branch's object
 * part if one was given, else from the branch schema.
 */
#include "parts/conditional.h"

#include <utility>

#include "corvane/openapi/schema.h"

namespace corvane::jv_generator {

ConditionalPart::ConditionalPart(openapi::Schema const* schema, GenPtr base, GenPtr thenObject,
                                 GenPtr elseObject)
    : base_(std::move(base)),
      thenObject_(std::move(thenObject)),
      elseObject_(std::move(elseObject)),
      condition_(schema->ifSchema()),
      then_(schema->thenSchema()),
      else_(schema->elseSchema()) {}

bool ConditionalPart::generate(Context& context, jv::JV* out) {
  if (!base_->generate(context, out)) return false;
  bool const holds = context.matches(condition_, out);
  openapi::Schema const* const branch = holds ? then_ : else_;
  if (branch == nullptr || branch->isFalsy() || context.matches(branch, out)) return true;
  // Without a redraw left, the refused value is kept and still reported as drawn.
  if (!context.takeRedraw()) return true;
  context.discard(out);
  if (GenPtr const& object = holds ? thenObject_ : elseObject_) {
    return object->generate(context, out);
  }
  return context.generate(branch, out);
}

}  // namespace corvane::jv_generator
