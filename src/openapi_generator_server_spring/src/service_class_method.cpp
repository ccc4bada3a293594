/*
 * Builds a service class method: the interface method's naming and arguments, plus a placeholder
 * return value chosen from the result type.
 */
#include "service_class_method.h"

#include "context.h"
#include "corvane/foundation/strings.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

// Matches the type's text. A List type gives an empty list, and any unlisted type, a DTO say, is
// built with no arguments: "Pet" gives "new Pet()".
std::string defaultValue(std::string const& type) {
  if (type == "Boolean") return "true";
  if (type == "Integer") return "42";
  if (type == "Double") return "3.14";
  if (type == "String") return "\"some_string\"";
  if (startsWith(type, "List<")) return "List.of()";
  return "new " + type + "()";
}

ServiceClassMethod::ServiceClassMethod(Context* context, code_morph::java::SourceFile* sourceFile,
                                       openapi::OperationInfo operationInfo)
    : ServiceInterfaceMethod(context, sourceFile, std::move(operationInfo)) {
  template_ = context_->compileTemplate(resources::service_class_method);
}

ServiceClassMethod::~ServiceClassMethod() = default;

void ServiceClassMethod::collectData(std::string& methodName) {
  if (!collectNameAndArgs(methodName,
                          "Service class method for handling {} '{}' could not be named")) {
    return;
  }
  auto const result = collectResponseData(false);
  // No response data means a void method with nothing to return, so no value is set.
  if (!result) {
    data_["result"] = {{"type", "void"}};
    return;
  }
  data_["result"] = {{"type", result->type}, {"value", defaultValue(result->type)}};
}

}  // namespace corvane::openapi_generator::server_spring
