#pragma once

// The group's JUnit 5 controller test class: one empty test per operation.

#include <string>
#include <vector>

#include "controller_test_method.h"
#include "part.h"

namespace corvane::openapi_generator::server_spring {

class ControllerTest final : public Part {
 public:
  ControllerTest(Context* context, code_morph::java::SourceFile* file,
                 std::vector<openapi::OperationInfo> const& operations, std::string const& qname);
  ~ControllerTest() override;

  void collectData() override;
  void generateCode() override;

 private:
  std::vector<ControllerTestMethod> methods_;
  std::string packageName_;
  std::string className_;
};

}  // namespace corvane::openapi_generator::server_spring
