#pragma once

// The module names of the tags: what the generated modules index imports each module under, and
// the folder of its files below "src/modules".

#include <map>
#include <string>
#include <vector>

namespace corvane::openapi_generator::server_express {

// Every tag (given in byte order) mapped to a module name that is a usable identifier and that no
// other tag of the list gets. The name is the tag in snake_case (Context::moduleName); one that
// leaves nothing becomes "tag" and one that starts with a digit gets "tag_" in front; a name that
// strict-mode module code cannot import under, that the generated code itself uses, or that is a
// device's file name (isDeviceFileName) gets "_" appended ("delete_", "module_", "app_", "con_");
// a name that an earlier tag already has gets "_2", "_3", … ("Pets" keeps "pets", then "pets" gets
// "pets_2"). Snake case is lower case, so names apart are apart ignoring case as well.
std::map<std::string, std::string> uniqueModuleNames(std::vector<std::string> const& tags);

}  // namespace corvane::openapi_generator::server_express
