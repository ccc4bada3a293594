#include "controller.h"

#include <utility>

#include "context.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/code_morph_java/source_file.h"
#include "method_list.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

Controller::Controller(Context* context, code_morph::java::SourceFile* file,
                       std::vector<openapi::OperationInfo> const& operations,
                       std::string const& qname, std::string serviceInterfaceQName)
    : Part(context, file),
      packageName_(code_morph::java::packageNameFromQName(qname)),
      className_(code_morph::java::classNameFromQName(qname)),
      serviceInterfaceQName_(std::move(serviceInterfaceQName)) {
  template_ = context_->compileTemplate(resources::controller);
  methods_.reserve(operations.size());
  for (auto const& operation : operations) methods_.emplace_back(context, file, operation);
}

Controller::~Controller() = default;

void Controller::collectData() {
  // The template writes it by its simple name, which the context gives no DTO and no group class.
  file_->addImport("org.springframework.web.bind.annotation.RestController");
  // Claimed before the methods' classes: a DTO of the service's name is written qualified here.
  std::string serviceInterfaceName = file_->typeReference(serviceInterfaceQName_);
  if (!collectMethods(*context_, methods_,
                      "More than one operation maps to the '{}' method in the controller '{}'",
                      className_)) {
    return;
  }
  data_["packageName"] = packageName_;
  data_["className"] = className_;
  data_["serviceInterfaceName"] = std::move(serviceInterfaceName);
  data_["serviceNameVar"] = "service";
  data_["methodBodies"] = nlohmann::json::array();
  Part::collectData();
}

void Controller::generateCode() {
  appendMethodBodies(methods_, data_);
  Part::generateCode();
}

}  // namespace corvane::openapi_generator::server_spring
