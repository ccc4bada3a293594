#pragma once

// The NestJS generator's document and the naming of its modules and files.

#include <string>

namespace corvane::openapi {
class OpenAPI;
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_nestjs {

class Context {
 public:
  openapi::OpenAPI const* openapi() const { return document_; }
  void setOpenAPI(openapi::OpenAPI const* document) { document_ = document; }

  // The first declared tag, else the operationId, else "default", in snake case; "_" appended to a
  // device name (isDeviceFileName). Snake case is lower case: modules apart are apart ignoring
  // case as well.
  static std::string operationModule(openapi::OperationInfo const& info);
  // "src/MODULE/MODULE.module.ts" and "src/MODULE/MODULE.controller.ts".
  static std::string moduleFilePath(std::string const& module);
  static std::string moduleControllerPath(std::string const& module);

 private:
  openapi::OpenAPI const* document_ = nullptr;
};

}  // namespace corvane::openapi_generator::server_nestjs
