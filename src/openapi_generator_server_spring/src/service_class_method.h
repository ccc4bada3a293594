#pragma once

// The implementing method of the group's service class: an override whose body returns a
// placeholder value of the result type.

#include "service_interface_method.h"

namespace corvane::openapi_generator::server_spring {

class ServiceClassMethod final : public ServiceInterfaceMethod {
 public:
  ServiceClassMethod(Context* context, code_morph::java::SourceFile* sourceFile,
                     openapi::OperationInfo operationInfo);
  ~ServiceClassMethod() override;
  ServiceClassMethod(ServiceClassMethod&&) = default;

  void collectData(std::string& methodName) override;
};

// "true", "42", "3.14", "\"some_string\"", "List.of()", else "new TYPE()".
std::string defaultValue(std::string const& type);

}  // namespace corvane::openapi_generator::server_spring
