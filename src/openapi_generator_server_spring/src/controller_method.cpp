/*
 * Fills the data of one controller handler: the mapping annotation and, where needed, a
 * RequestMethod constant, the path, the handler's name, the name of the service method it calls,
 * the bound arguments and the result. Each type and annotation comes back as the shared source
 * file writes it, so filling the data also adds the controller's imports.
 */
#include "controller_method.h"

#include <fmt/core.h>

#include "context.h"
#include "corvane/code_morph_java/source_file.h"
#include "corvane/code_morph_java/spring.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

namespace spring = code_morph::java::spring;

ControllerMethod::ControllerMethod(Context* context, code_morph::java::SourceFile* sourceFile,
                                   openapi::OperationInfo operationInfo)
    : Method(context, sourceFile, std::move(operationInfo)) {
  template_ = context_->compileTemplate(resources::controller_method);
}

ControllerMethod::~ControllerMethod() = default;

void ControllerMethod::collectData(std::string& methodName) {
  HttpMethod const method = operationInfo_.method;
  auto const [import, annotation] = spring::controllerMethodAnnotation(method);
  data_["methodAnnotation"] =
      sourceFile_->annotationReference({std::string(annotation), std::string(import)});
  // OPTIONS, HEAD and TRACE have no mapping annotation of their own.
  if (spring::needsRequestMethod(method)) {
    // The RequestMethod type is referenced through the file so that it gets imported, and the
    // constant is built on the text the file gives for it.
    data_["requestMethod"] = spring::requestMethodConstant(
        method, sourceFile_->typeReference(std::string(spring::requestMethodImport())));
  } else {
    data_["requestMethod"] = "";
  }
  data_["methodUrl"] = operationInfo_.path;
  auto const name = context_->actionName(operationInfo_, "handle_");
  // An unnamed handler is an error; the data then has no methodName and the caller's methodName is
  // left as it was passed.
  if (!name) {
    context_->addIssue(IssueSeverity::Error,
                       fmt::format("Controller method for handling {} '{}' could not be named",
                                   openapi::operationMethodToString(method), operationInfo_.path),
                       operationInfo_.operation);
    return;
  }
  data_["methodName"] = *name;
  methodName = *name;
  // Named without a prefix, so that it matches the service method of the same operation; empty
  // when the operation cannot be named.
  data_["serviceMethodName"] = context_->actionName(operationInfo_).value_or("");
  collectArgs(true);
  // No result gives a void handler with no result annotation.
  auto const result = collectResponseData(true);
  data_["result"] = {{"annotation", result ? result->annotation : ""},
                     {"type", result ? result->type : "void"}};
}

}  // namespace corvane::openapi_generator::server_spring
