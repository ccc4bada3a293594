/*
 * Builds the group's service interface. Its methods share its file, collectData fails the whole
 * part when two operations map to one method name, and generateCode appends the method bodies to
 * the data.
 */
#include "service_interface.h"

#include "context.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/code_morph_java/source_file.h"
#include "method_list.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

ServiceInterface::ServiceInterface(Context* context, code_morph::java::SourceFile* file,
                                   std::vector<openapi::OperationInfo> const& operations,
                                   std::string const& qname)
    : Part(context, file),
      packageName_(code_morph::java::packageNameFromQName(qname)),
      className_(code_morph::java::classNameFromQName(qname)) {
  template_ = context_->compileTemplate(resources::service_interface);
  // Reserved so emplacing the methods does not reallocate the vector.
  methods_.reserve(operations.size());
  for (auto const& operation : operations) methods_.emplace_back(context, file, operation);
}

ServiceInterface::~ServiceInterface() = default;

void ServiceInterface::collectData() {
  // The template writes it by its simple name, which the context gives no DTO and no group class.
  file_->addImport("org.springframework.stereotype.Service");
  // On a name clash the issue names the method and this interface. The data stays unfilled and
  // Part::collectData does not run.
  if (!collectMethods(*context_, methods_,
                      "More than one operation maps to the '{}' method in the service interface "
                      "'{}'",
                      className_)) {
    return;
  }
  data_["packageName"] = packageName_;
  data_["interfaceName"] = className_;
  // Left empty here; appendMethodBodies fills it in generateCode.
  data_["methodBodies"] = nlohmann::json::array();
  Part::collectData();
}

void ServiceInterface::generateCode() {
  appendMethodBodies(methods_, data_);
  Part::generateCode();
}

}  // namespace corvane::openapi_generator::server_spring
