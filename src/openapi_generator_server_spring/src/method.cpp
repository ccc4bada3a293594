/*
 * Turns one operation into the arguments and result of a Java method. The request body's JSON
 * schema and each effective parameter's schema become arguments, and the first response's JSON
 * schema becomes the result, each with a type and annotations that the shared source file writes
 * and imports. A piece it cannot describe (no schema, no JSON media type) is left out with a
 * warning. Subclasses call collectArgs and collectResponseData from their collectData, and
 * generateCode then renders template_ with the data they filled.
 */
#include "method.h"

#include <utility>

#include <fmt/core.h>

#include "context.h"
#include "corvane/code_morph_java/naming.h"
#include "corvane/code_morph_java/source_file.h"
#include "corvane/code_morph_java/spring.h"
#include "corvane/foundation/strings.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/media_type_name.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "validation_annotations.h"

namespace corvane::openapi_generator::server_spring {

namespace {

namespace spring = code_morph::java::spring;

// Whatever parameters a content type adds to it ("; charset=utf-8").
constexpr char const* kJson = "application/json";

}  // namespace

std::string operationLabel(openapi::OperationInfo const& info) {
  // Uppercased, whatever case operationMethodToString gives.
  return fmt::format("{} {}", asciiToUpper(openapi::operationMethodToString(info.method)),
                     info.path);
}

Method::Method(Context* context, code_morph::java::SourceFile* sourceFile,
               openapi::OperationInfo operationInfo)
    : context_(context), sourceFile_(sourceFile), operationInfo_(std::move(operationInfo)) {}

Method::~Method() = default;

void Method::collectData(std::string& /*methodName*/) {}

// Renders whatever data_ holds, so it is meaningful only after collectData has run.
std::string Method::generateCode() { return context_->renderTemplate(template_, data_); }

void Method::addValidationAnnotations(openapi::Schema const* schema, std::string& text) {
  text += annotationsText(validationAnnotations(*context_, schema), *sourceFile_);
}

// The Java type text of the schema as the file writes it. A schema the visitor did not type
// (reached before under a skipped place) stands as Object.
std::string Method::importType(openapi::Schema const* schema) {
  return javaTypeText(context_->typeInfo(schema).value_or(objectTypeInfo()), *sourceFile_);
}

std::optional<Method::ArgData> Method::collectParameterData(openapi::Parameter const* parameter,
                                                            bool forController) {
  openapi::Schema const* const schema = parameter->schemaOrMediaType().effectiveSchema();
  if (schema == nullptr) {
    // Left out, so the project still compiles: worth a warning, not a project less.
    context_->addIssue(
        IssueSeverity::Warning,
        fmt::format("Parameter '{}' has no schema defined, skipping", parameter->name()),
        parameter);
    return std::nullopt;
  }
  // The argument gets a name made unique among earlier arguments, while the binding keeps the
  // document's name. The cast maps the parameter's location to ParamSource by its underlying
  // value.
  auto const binding = spring::controllerMethodArg(
      parameter->name(), argumentName(parameter->name()),
      static_cast<spring::ParamSource>(parameter->location()), parameter->required());
  return describeArg(binding, schema, forController);
}

std::optional<Method::ArgData> Method::collectRequestBodyData(bool forController) {
  openapi::RequestBody const* const body = operationInfo_.operation->requestBody();
  // An operation without a body gives no argument and no issue.
  if (body == nullptr) return std::nullopt;
  openapi::MediaType const* const mediaType = openapi::findMediaType(body->mediaTypes(), kJson);
  if (mediaType == nullptr) {
    context_->addIssue(IssueSeverity::Warning,
                       fmt::format("Request body has no application/json media type, skipping ({})",
                                   operationLabel(operationInfo_)),
                       body);
    return std::nullopt;
  }
  openapi::Schema const* const schema = mediaType->schema();
  if (schema == nullptr) {
    context_->addIssue(IssueSeverity::Warning, "Request body has no schema defined, skipping",
                       body);
    return std::nullopt;
  }
  // The body always takes the fixed name "body"; collectArgs adds it first, so a parameter with
  // that name is the one that gets numbered.
  auto const binding =
      spring::controllerMethodArg("body", spring::ParamSource::Body, body->required());
  return describeArg(binding, schema, forController);
}

// A service method's file imports the binding annotation as the controller's does, though only the
// controller writes it.
Method::ArgData Method::describeArg(spring::ControllerMethodArg const& binding,
                                    openapi::Schema const* schema, bool forController) {
  std::string const bindingText =
      sourceFile_->annotationReference({binding.annotation, std::string(binding.import)});
  // Validation annotations follow the binding annotation in the same text; for service methods the
  // text starts empty.
  std::string annotation = forController ? bindingText : std::string();
  addValidationAnnotations(schema, annotation);
  std::string type = importType(schema);
  return ArgData{binding.variableName, std::move(type), std::move(annotation)};
}

std::optional<Method::ResultData> Method::collectResponseData(bool /*forController*/) {
  openapi::Responses const* const responses = operationInfo_.operation->responses();
  // An operation without responses gives no result, which the controller writes as void.
  if (responses == nullptr || responses->responses().empty()) return std::nullopt;
  // Only the first entry of the responses is used, and a reference is resolved to its Response.
  auto const& [key, node] = *responses->responses().begin();
  auto const* const response =
      node ? node->resolveNodeAs<openapi::Response>() : static_cast<openapi::Response*>(nullptr);
  if (response == nullptr) return std::nullopt;
  openapi::MediaType const* const mediaType = openapi::findMediaType(response->mediaTypes(), kJson);
  if (mediaType == nullptr) {
    // A response with no content at all gives no result without a warning; only a response whose
    // content lacks JSON is warned about.
    if (response->mediaTypes().empty()) return std::nullopt;
    context_->addIssue(IssueSeverity::Warning,
                       "Response has no media type 'application/json', skipping", response);
    return std::nullopt;
  }
  openapi::Schema const* const schema = mediaType->schema();
  if (schema == nullptr) {
    context_->addIssue(IssueSeverity::Warning, "Response has no schema defined, skipping",
                       response);
    return std::nullopt;
  }
  std::string annotation;
  addValidationAnnotations(schema, annotation);
  std::string type = importType(schema);
  return ResultData{std::move(type), std::move(annotation)};
}

void Method::collectArgs(bool forController) {
  // Both are reset so that a second call starts afresh and does not number names against the
  // previous call's arguments.
  data_["args"] = nlohmann::json::array();
  argNames_.clear();
  if (auto arg = collectRequestBodyData(forController)) appendArg(*arg);
  for (openapi::Parameter const* parameter : operationInfo_.operation->effectiveParameters()) {
    if (auto arg = collectParameterData(parameter, forController)) appendArg(*arg);
  }
}

// Different names of the document may give one Java name (a "body" parameter beside the body,
// "page-size" beside "page_size"): later ones are numbered, and their binding annotation then
// names them as the document does.
std::string Method::argumentName(std::string const& name) {
  // The predicate sees only names that have already been appended. collectParameterData calls this
  // after its schema check, and each name made here is appended right after.
  return code_morph::java::uniqueName(
      code_morph::java::toVariableName(name),
      [this](std::string const& candidate) { return argNames_.contains(candidate); });
}

void Method::appendArg(ArgData const& arg) {
  // Recording the name here is what lets later calls of argumentName number a clashing name.
  argNames_.insert(arg.name);
  data_["args"].push_back({{"annotation", arg.annotation}, {"name", arg.name}, {"type", arg.type}});
}

}  // namespace corvane::openapi_generator::server_spring
