#include "parts/overfull_shape.h"

#include "corvane/openapi/node.h"
#include "self_reference.h"

namespace corvane::jv_generator {

bool OverfullShapePart::generate(Context& /*context*/, jv::JV* /*out*/) {
  // Worked out only here: a long chain has many such parts, and few are asked for a value.
  throw openapi::NodeError(reachesItself(schema_)
                               ? "Schema nests itself too deeply for a sample value"
                               : "No sample value satisfies the schema",
                           nullptr);
}

}  // namespace corvane::jv_generator
