#pragma once

// The templates of the Express project's files, embedded at build time from the module's
// templates/ folder under the same names. Their text outside the tags, line breaks included, is
// the layout of the generated files.

namespace corvane::openapi_generator::server_express::resources {

extern char const app_object[];
extern char const module_index[];
extern char const module_router[];
extern char const modules_index[];
extern char const package_json[];
extern char const server_object[];
extern char const typescript_config[];

}  // namespace corvane::openapi_generator::server_express::resources
