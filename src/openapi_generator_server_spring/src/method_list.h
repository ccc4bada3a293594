#pragma once

// What the class parts do with their method parts: collect them in order, stopping at the first
// method name that an earlier one of the class already has, and place their rendered texts.

#include <string>
#include <unordered_set>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "context.h"
#include "corvane/openapi/operation.h"

namespace corvane::openapi_generator::server_spring {

// False after recording the Error `clashMessage` (filled with the method and class names) at the
// second operation of the first clash; later methods are not collected.
template <typename MethodType>
bool collectMethods(Context& context, std::vector<MethodType>& methods, char const* clashMessage,
                    std::string const& className) {
  std::unordered_set<std::string> names;
  for (MethodType& method : methods) {
    std::string name;
    method.collectData(name);
    if (!names.insert(name).second) {
      context.addIssue(IssueSeverity::Error,
                       fmt::format(fmt::runtime(clashMessage), name, className),
                       method.operationInfo().operation);
      return false;
    }
  }
  return true;
}

template <typename MethodType>
void appendMethodBodies(std::vector<MethodType>& methods, nlohmann::json& data) {
  nlohmann::json& bodies = data["methodBodies"];
  if (bodies.is_null()) bodies = nlohmann::json::array();
  for (MethodType& method : methods) bodies.push_back(method.generateCode());
}

}  // namespace corvane::openapi_generator::server_spring
