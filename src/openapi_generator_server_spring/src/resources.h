#pragma once

// The templates of the Spring generator's Java files and the partials they include, embedded at
// build time from the module's templates/ folder under the same names.

namespace corvane::openapi_generator::server_spring::resources {

extern char const app_class[];
extern char const controller[];
extern char const controller_method[];
extern char const controller_test[];
extern char const controller_test_method[];
extern char const function_decl_param[];
extern char const function_decl_param_list[];
extern char const import_list[];
extern char const named_type[];
extern char const named_type_noarg_ctor[];
extern char const service_class[];
extern char const service_class_method[];
extern char const service_interface[];
extern char const service_interface_method[];

}  // namespace corvane::openapi_generator::server_spring::resources
