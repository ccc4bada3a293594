#pragma once

// Whether a sample value is of a schema type, as the generator and its checker both ask it.

#include "corvane/openapi/schema_type.h"

namespace corvane::jv {
class JV;
}

namespace corvane::jv_generator {

// "integer" is a number with no fractional part.
bool hasKind(jv::JV const* value, openapi::SchemaType type);

}  // namespace corvane::jv_generator
