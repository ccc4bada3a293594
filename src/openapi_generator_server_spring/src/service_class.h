/*
 * Declares the group's service class part: one ServiceClassMethod per operation in its own file,
 * plus the group's ServiceInterface that it implements.
 */
#pragma once

// The group's service implementation: one placeholder method per operation.

#include <string>
#include <vector>

#include "part.h"
#include "service_class_method.h"

namespace corvane::openapi_generator::server_spring {

class ServiceInterface;

class ServiceClass final : public Part {
 public:
  ServiceClass(Context* context, code_morph::java::SourceFile* file,
               std::vector<openapi::OperationInfo> const& operations, std::string const& qname,
               ServiceInterface const* serviceInterface);
  ~ServiceClass() override;

  void collectData() override;
  void generateCode() override;

 private:
  std::vector<ServiceClassMethod> methods_;
  std::string packageName_;
  std::string className_;
  // Not owned: collectData reads its qualified name, so it must outlive that call.
  ServiceInterface const* serviceInterface_;
};

}  // namespace corvane::openapi_generator::server_spring
