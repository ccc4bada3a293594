#pragma once

// The abstract method of the group's service interface for one operation.

#include "method.h"

namespace corvane::openapi_generator::server_spring {

class ServiceInterfaceMethod : public Method {
 public:
  ServiceInterfaceMethod(Context* context, code_morph::java::SourceFile* sourceFile,
                         openapi::OperationInfo operationInfo);
  ~ServiceInterfaceMethod() override;
  ServiceInterfaceMethod(ServiceInterfaceMethod&&) = default;

  void collectData(std::string& methodName) override;

 protected:
  // Names the method and collects its arguments; false (after the Error `message`, filled with
  // the method and path) when the operation cannot be named.
  bool collectNameAndArgs(std::string& methodName, char const* message);
};

}  // namespace corvane::openapi_generator::server_spring
