#pragma once

// The templates of the Express project's files. Their text outside the tags, line breaks
// included, is the layout of the generated files.

#include <string_view>

namespace corvane::openapi_generator::server_express::resources {

extern std::string_view const app_object;
extern std::string_view const module_index;
extern std::string_view const module_router;
extern std::string_view const modules_index;
extern std::string_view const package_json;
extern std::string_view const server_object;
extern std::string_view const typescript_config;

}  // namespace corvane::openapi_generator::server_express::resources
