/*
 * Declares the group's service interface part, one ServiceInterfaceMethod per operation.
 */
#pragma once

// The group's service interface: one abstract method per operation.

#include <string>
#include <vector>

#include "part.h"
#include "service_interface_method.h"

namespace corvane::openapi_generator::server_spring {

class ServiceInterface final : public Part {
 public:
  ServiceInterface(Context* context, code_morph::java::SourceFile* file,
                   std::vector<openapi::OperationInfo> const& operations, std::string const& qname);
  ~ServiceInterface() override;

  void collectData() override;
  void generateCode() override;

  // Rebuilt from the split package and class names; the service class refers to the interface by
  // it.
  std::string qname() const { return packageName_ + "." + className_; }

 private:
  std::vector<ServiceInterfaceMethod> methods_;
  std::string packageName_;
  std::string className_;
};

}  // namespace corvane::openapi_generator::server_spring
