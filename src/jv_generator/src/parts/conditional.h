#pragma once

// ConditionalPart -- a schema with "if" and "then" or "else": the value of the schema's own part;
// where that value breaks the branch that applies to it ("then" where it matches "if", else
// "else"), the branch's value instead, as one redraw of the value's budget. A false branch is not
// drawn from. The generator checks the value against the whole schema either way.

#include "context.h"

namespace corvane::jv_generator {

class ConditionalPart final : public GenBase {
 public:
  // `schema` has "if"; `base` is the part of its other keywords.
  ConditionalPart(openapi::Schema const* schema, GenPtr base);
  void generate(Context& context, jv::JV* out) override;

 private:
  GenPtr base_;
  openapi::Schema const* condition_;
  openapi::Schema const* then_;
  openapi::Schema const* else_;
};

}  // namespace corvane::jv_generator
