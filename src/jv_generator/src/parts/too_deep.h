#pragma once

// TooDeepPart -- an object merged from a chain of schemas that declare one property too many times
// (schema_facts.h): "Schema nests itself too deeply for a sample value", located at the schema by
// the generator, whenever a value is asked of it.

#include "context.h"
#include "parts/depth_limit.h"

namespace corvane::jv_generator {

class TooDeepPart final : public GenBase {
 public:
  void generate(Context& /*context*/, jv::JV* /*out*/) override { throwTooDeep(); }
};

}  // namespace corvane::jv_generator
