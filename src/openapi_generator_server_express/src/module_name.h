#pragma once

// Whether a module name can be written where the generated modules index uses it: as the name of
// a namespace import in strict-mode module code, beside the parameter "app" of its includeMe.

#include <string_view>

namespace corvane::openapi_generator::server_express {

bool isUsableModuleName(std::string_view name);

}  // namespace corvane::openapi_generator::server_express
