#include "parts/conditional.h"

#include <utility>

#include "corvane/openapi/schema.h"

namespace corvane::jv_generator {

ConditionalPart::ConditionalPart(openapi::Schema const* schema, GenPtr base)
    : base_(std::move(base)),
      condition_(schema->ifSchema()),
      then_(schema->thenSchema()),
      else_(schema->elseSchema()) {}

void ConditionalPart::generate(Context& context, jv::JV* out) {
  base_->generate(context, out);
  openapi::Schema const* const branch = context.matches(condition_, out) ? then_ : else_;
  if (branch == nullptr || branch->isFalsy() || context.matches(branch, out)) return;
  if (!context.takeRedraw()) return;
  context.discard(out);
  context.generate(branch, out);
}

}  // namespace corvane::jv_generator
