#pragma once

// A handler of the REST controller: the mapping annotation with the operation's path, the bound
// arguments and a body that forwards them to the service method of the same operation.

#include "method.h"

namespace corvane::openapi_generator::server_spring {

class ControllerMethod final : public Method {
 public:
  ControllerMethod(Context* context, code_morph::java::SourceFile* sourceFile,
                   openapi::OperationInfo operationInfo);
  ~ControllerMethod() override;
  ControllerMethod(ControllerMethod&&) = default;

  void collectData(std::string& methodName) override;
};

}  // namespace corvane::openapi_generator::server_spring
