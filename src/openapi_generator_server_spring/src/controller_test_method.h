#pragma once

// An empty JUnit 5 test method of the controller test class, one per operation.

#include "method.h"

namespace corvane::openapi_generator::server_spring {

class ControllerTestMethod final : public Method {
 public:
  ControllerTestMethod(Context* context, code_morph::java::SourceFile* sourceFile,
                       openapi::OperationInfo operationInfo);
  ~ControllerTestMethod() override;
  ControllerTestMethod(ControllerTestMethod&&) = default;

  void collectData(std::string& methodName) override;
};

}  // namespace corvane::openapi_generator::server_spring
