#pragma once

// OverCapPart -- a schema whose minimum count or length is above its cap (bounds.h): fails with
// the cap's message, located at the schema, whenever a value is asked of it.

#include <string>
#include <utility>

#include "bounds.h"
#include "context.h"

namespace corvane::jv_generator {

class OverCapPart final : public GenBase {
 public:
  OverCapPart(std::string message, openapi::Node const* schema)
      : message_(std::move(message)), schema_(schema) {}
  void generate(Context& /*context*/, jv::JV* /*out*/) override {
    throw CountCapError(message_, schema_);
  }

 private:
  std::string message_;
  openapi::Node const* schema_;
};

}  // namespace corvane::jv_generator
