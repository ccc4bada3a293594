/*
 * Builds one operation's abstract method in the service interface. collectNameAndArgs, shared with
 * the service class method, names it after the context's action name and collects its arguments,
 * and collectData adds the result type.
 */
#include "service_interface_method.h"

#include <fmt/core.h>

#include "context.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

ServiceInterfaceMethod::ServiceInterfaceMethod(Context* context,
                                               code_morph::java::SourceFile* sourceFile,
                                               openapi::OperationInfo operationInfo)
    : Method(context, sourceFile, std::move(operationInfo)) {
  template_ = context_->compileTemplate(resources::service_interface_method);
}

ServiceInterfaceMethod::~ServiceInterfaceMethod() = default;

// methodName is written only on success, so it is left as it was when naming fails. `message`
// needs two {} slots, for the method and the path.
bool ServiceInterfaceMethod::collectNameAndArgs(std::string& methodName, char const* message) {
  auto const name = context_->actionName(operationInfo_);
  if (!name) {
    context_->addIssue(
        IssueSeverity::Error,
        fmt::format(fmt::runtime(message), openapi::operationMethodToString(operationInfo_.method),
                    operationInfo_.path),
        operationInfo_.operation);
    return false;
  }
  data_["methodName"] = *name;
  methodName = *name;
  collectArgs(false);
  return true;
}

void ServiceInterfaceMethod::collectData(std::string& methodName) {
  if (!collectNameAndArgs(methodName,
                          "Service interface method for handling {} '{}' could not be named")) {
    return;
  }
  auto const result = collectResponseData(false);
  // void when no response data is collected.
  data_["result"] = {{"type", result ? result->type : "void"}};
}

}  // namespace corvane::openapi_generator::server_spring
