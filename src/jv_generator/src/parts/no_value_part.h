#pragma once

// NoValuePart -- a schema without a sample value (a minimum count above its cap, an enum without a
// value of its type, a false schema where a value is drawn, bounds that admit nothing): fails with
// why, located at the schema, whenever a value is asked of it, so that an optional place holding
// it is left out and required content refuses the sample there.

#include <string>
#include <utility>

#include "context.h"
#include "no_value.h"

namespace corvane::jv_generator {

class NoValuePart final : public GenBase {
 public:
  NoValuePart(std::string message, openapi::Node const* schema)
      : message_(std::move(message)), schema_(schema) {}
  bool generate(Context& context, jv::JV* /*out*/) override {
    return context.noValue(message_, schema_);
  }

 private:
  std::string message_;
  openapi::Node const* schema_;
};

}  // namespace corvane::jv_generator
