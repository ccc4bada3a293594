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
  file_->addImport("org.springframework.web.bind.annotation.RestController");
  // Named by its simple name in the field: a DTO of that name is written qualified here.
  file_->addImport(serviceInterfaceQName_);
  if (!collectMethods(*context_, methods_,
                      "More than one operation maps to the '{}' method in the controller '{}'",
                      className_)) {
    return;
  }
  data_["packageName"] = packageName_;
  data_["className"] = className_;
  data_["serviceInterfaceName"] = code_morph::java::classNameFromQName(serviceInterfaceQName_);
  data_["serviceNameVar"] = "service";
  data_["methodBodies"] = nlohmann::json::array();
  Part::collectData();
}

void Controller::generateCode() {
  appendMethodBodies(methods_, data_);
  Part::generateCode();
}

}  // namespace corvane::openapi_generator::server_spring
