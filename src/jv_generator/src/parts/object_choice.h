#pragma once

// ObjectChoicePart -- an object schema beside a choice ("oneOf"/"anyOf" of its own, or of an
// "allOf" entry that is only a choice): the object of its own properties; where that value breaks
// the choice, one of the branches joined to the object instead, as one redraw of the value's
// budget (see GenFactory::handleObjectSchema).

#include "context.h"

namespace corvane::jv_generator {

class ObjectChoicePart final : public GenBase {
 public:
  // `object`: the part of the schema's own object; `choice`: the schema that holds the choice;
  // `branches`: the part that draws the object joined by a branch.
  ObjectChoicePart(GenPtr object, openapi::Schema const* choice, GenPtr branches)
      : object_(std::move(object)), choice_(choice), branches_(std::move(branches)) {}
  bool generate(Context& context, jv::JV* out) override;

 private:
  GenPtr object_;
  openapi::Schema const* choice_;
  GenPtr branches_;
};

}  // namespace corvane::jv_generator
