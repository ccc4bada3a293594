/*
 * Fills the data of one empty JUnit 5 test: the @Test annotation, imported through the shared
 * source file, and a method name made from the operation's action name with a "test_" prefix.
 */
#include "controller_test_method.h"

#include <fmt/core.h>

#include "context.h"
#include "corvane/code_morph_java/annotation.h"
#include "corvane/code_morph_java/source_file.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "resources.h"

namespace corvane::openapi_generator::server_spring {

ControllerTestMethod::ControllerTestMethod(Context* context,
                                           code_morph::java::SourceFile* sourceFile,
                                           openapi::OperationInfo operationInfo)
    : Method(context, sourceFile, std::move(operationInfo)) {
  template_ = context_->compileTemplate(resources::controller_test_method);
}

ControllerTestMethod::~ControllerTestMethod() = default;

void ControllerTestMethod::collectData(std::string& methodName) {
  // Set before naming, so the annotation's import is added even when naming fails.
  data_["methodAnnotations"] = sourceFile_->annotationReference(code_morph::java::junit5::TEST);
  auto const name = context_->actionName(operationInfo_, "test_");
  // An unnamed operation is an error; methodName is then left as passed and the data has no
  // methodName.
  if (!name) {
    context_->addIssue(
        IssueSeverity::Error,
        fmt::format("Controller test method for handling {} '{}' could not be named",
                    openapi::operationMethodToString(operationInfo_.method), operationInfo_.path),
        operationInfo_.operation);
    return;
  }
  data_["methodName"] = *name;
  methodName = *name;
}

}  // namespace corvane::openapi_generator::server_spring
