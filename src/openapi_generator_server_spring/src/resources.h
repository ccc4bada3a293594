#pragma once

// The templates of the Spring generator's Java files and the partials they include.

#include <string_view>

namespace corvane::openapi_generator::server_spring::resources {

extern std::string_view const app_class;
extern std::string_view const controller;
extern std::string_view const controller_method;
extern std::string_view const controller_test;
extern std::string_view const controller_test_method;
extern std::string_view const function_decl_param;
extern std::string_view const function_decl_param_list;
extern std::string_view const import_list;
extern std::string_view const named_type;
extern std::string_view const named_type_noarg_ctor;
extern std::string_view const service_class;
extern std::string_view const service_class_method;
extern std::string_view const service_interface;
extern std::string_view const service_interface_method;

}  // namespace corvane::openapi_generator::server_spring::resources
