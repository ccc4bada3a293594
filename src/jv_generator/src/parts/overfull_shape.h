#pragma once

// OverfullShapePart -- an object merged from a chain of schemas that declare one property too many
// times (schema_facts.h): its value would be checked against more definitions than a sample may
// be. Whenever a value is asked of it, it fails, located at the schema by the generator: "Schema
// nests itself too deeply for a sample value" when the schema reaches itself, else "No sample
// value satisfies the schema", the search given up.

#include "context.h"

namespace corvane::jv_generator {

class OverfullShapePart final : public GenBase {
 public:
  explicit OverfullShapePart(openapi::Schema const* schema) : schema_(schema) {}
  bool generate(Context& context, jv::JV* out) override;

 private:
  openapi::Schema const* schema_;
};

}  // namespace corvane::jv_generator
