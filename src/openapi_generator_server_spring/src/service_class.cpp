#include "service_class.h"

#include <string>
#include <utility>

#include "context.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/code_morph_java/source_file.h"
#include "method_list.h"
#include "resources.h"
#include "service_interface.h"

namespace corvane::openapi_generator::server_spring {

ServiceClass::ServiceClass(Context* context, code_morph::java::SourceFile* file,
                           std::vector<openapi::OperationInfo> const& operations,
                           std::string const& qname, ServiceInterface const* serviceInterface)
    : Part(context, file),
      packageName_(code_morph::java::packageNameFromQName(qname)),
      className_(code_morph::java::classNameFromQName(qname)),
      serviceInterface_(serviceInterface) {
  template_ = context_->compileTemplate(resources::service_class);
  methods_.reserve(operations.size());
  for (auto const& operation : operations) methods_.emplace_back(context, file, operation);
}

ServiceClass::~ServiceClass() = default;

void ServiceClass::collectData() {
  // The template writes it by its simple name, which the context gives no DTO and no group class.
  file_->addImport("org.springframework.stereotype.Service");
  // Claimed before the methods' classes: a DTO of the interface's name is written qualified here.
  std::string interfaceName = file_->typeReference(serviceInterface_->qname());
  if (!collectMethods(*context_, methods_,
                      "More than one operation maps to the '{}' method in the service class '{}'",
                      className_)) {
    return;
  }
  data_["packageName"] = packageName_;
  data_["className"] = className_;
  data_["interfaceName"] = std::move(interfaceName);
  data_["methodBodies"] = nlohmann::json::array();
  Part::collectData();
}

void ServiceClass::generateCode() {
  appendMethodBodies(methods_, data_);
  Part::generateCode();
}

}  // namespace corvane::openapi_generator::server_spring
