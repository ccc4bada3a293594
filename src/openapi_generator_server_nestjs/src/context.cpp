#include "context.h"

#include <fmt/core.h>

#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_generator/unique_names.h"

namespace corvane::openapi_generator::server_nestjs {

namespace {

// The module's folder and files are named after it: a device name gets "_" appended, which snake
// case never ends with, so no other module takes the result.
std::string moduleName(std::string const& name) {
  std::string module = toSnakeCase(name);
  if (isDeviceFileName(module)) module += '_';
  return module;
}

}  // namespace

std::string Context::operationModule(openapi::OperationInfo const& info) {
  auto const tags = info.operation->declaredTags();
  if (!tags.empty()) return moduleName(tags.front()->name());
  if (auto const& operationId = info.operation->operationId()) return moduleName(*operationId);
  return moduleName("default");
}

std::string Context::moduleFilePath(std::string const& module) {
  return fmt::format("src/{0}/{0}.module.ts", module);
}

std::string Context::moduleControllerPath(std::string const& module) {
  return fmt::format("src/{0}/{0}.controller.ts", module);
}

}  // namespace corvane::openapi_generator::server_nestjs
