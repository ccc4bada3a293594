#pragma once

// Texts built into the diff module.

#include <string_view>

namespace corvane::openapi_diff::resources {

// The recommended rule document (YAML): a single "rules" member, no "extends".
extern std::string_view const recommended;

}  // namespace corvane::openapi_diff::resources
