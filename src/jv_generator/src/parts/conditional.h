#pragma once

// ConditionalPart -- a schema with "if" and "then" or "else": the value of the schema's own part;
// where that value breaks the branch that applies to it ("then" where it matches "if", else
// "else"), the branch's value instead, as one redraw of the value's budget: for an object schema,
// its object joined by the branch's required names and properties, else the branch's own. A false
// branch is not drawn from. The generator checks the value against the whole schema either way.

#include "context.h"

namespace corvane::jv_generator {

class ConditionalPart final : public GenBase {
 public:
  // `schema` has "if"; `base` is the part of its other keywords; `thenObject` and `elseObject`,
  // where given, draw the object the branch joins.
  ConditionalPart(openapi::Schema const* schema, GenPtr base, GenPtr thenObject = nullptr,
                  GenPtr elseObject = nullptr);
  bool generate(Context& context, jv::JV* out) override;

 private:
  GenPtr base_;
  GenPtr thenObject_;
  GenPtr elseObject_;
  openapi::Schema const* condition_;
  openapi::Schema const* then_;
  openapi::Schema const* else_;
};

}  // namespace corvane::jv_generator
