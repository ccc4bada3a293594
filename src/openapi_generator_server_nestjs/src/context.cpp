#include "context.h"

#include <fmt/core.h>

#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/tag.h"

namespace corvane::openapi_generator::server_nestjs {

std::string Context::operationModule(openapi::OperationInfo const& info) {
  auto const tags = info.operation->declaredTags();
  if (!tags.empty()) return toSnakeCase(tags.front()->name());
  if (auto const& operationId = info.operation->operationId()) return toSnakeCase(*operationId);
  return toSnakeCase("default");
}

std::string Context::moduleFilePath(std::string const& module) {
  return fmt::format("src/{0}/{0}.module.ts", module);
}

std::string Context::moduleControllerPath(std::string const& module) {
  return fmt::format("src/{0}/{0}.controller.ts", module);
}

}  // namespace corvane::openapi_generator::server_nestjs
