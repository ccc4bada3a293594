#pragma once

#include "corvane/openapi/node.h"

namespace corvane::jv_generator {

// A value at the depth limit that can be neither null nor empty: the schema keeps requiring more
// of itself. Located at the schema by the generator.
[[noreturn]] inline void throwTooDeep() {
  throw openapi::NodeError("Schema nests itself too deeply for a sample value", nullptr);
}

}  // namespace corvane::jv_generator
