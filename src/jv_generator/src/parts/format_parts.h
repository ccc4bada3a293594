#pragma once

// The string formats the generator draws by a part of their own, each with that part: a string
// schema with one of these formats gets its values from the part alone (string.h).

#include <string_view>

#include "context.h"

namespace corvane::jv_generator {

// The part drawing values of the format `name`; null for a format without one.
GenPtr formatPart(std::string_view name);

// Whether a part draws values of the format `name`.
bool drawsFormat(std::string_view name);

}  // namespace corvane::jv_generator
