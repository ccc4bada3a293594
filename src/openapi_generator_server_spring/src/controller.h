#pragma once

// The group's REST controller: one handler per operation, each calling the service.

#include <string>
#include <vector>

#include "controller_method.h"
#include "part.h"

namespace corvane::openapi_generator::server_spring {

class Controller final : public Part {
 public:
  Controller(Context* context, code_morph::java::SourceFile* file,
             std::vector<openapi::OperationInfo> const& operations, std::string const& qname,
             std::string serviceInterfaceQName);
  ~Controller() override;

  void collectData() override;
  void generateCode() override;

 private:
  std::vector<ControllerMethod> methods_;
  std::string packageName_;
  std::string className_;
  std::string serviceInterfaceQName_;
};

}  // namespace corvane::openapi_generator::server_spring
