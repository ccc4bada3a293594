#pragma once

// The embedded YAML texts of the format presets, each the form of a "commands/format" section.

#include <string_view>

namespace corvane::openapi_format::resources {

extern std::string_view const recommended;
extern std::string_view const original;

}  // namespace corvane::openapi_format::resources
