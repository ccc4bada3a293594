#include "action_func.h"

#include <fmt/core.h>

#include "corvane/code_morph_typescript/function.h"
#include "corvane/code_morph_typescript/parameter.h"
#include "corvane/code_morph_typescript/source_file.h"
#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/parameter.h"
#include "function_name.h"

namespace corvane::openapi_generator::client_fetch {

namespace {

constexpr char const* kUtils = "./utils";

// `params["NAME"]`, with the name as a string literal whatever it holds.
std::string paramValue(std::string const& name) {
  return fmt::format("params[{}]", toJsonLiteral(name));
}

// A summary is free text: "*/" inside it would end the comment early.
std::string commentText(std::string text) {
  replace(text, "*/", "*\\/");
  return text;
}

}  // namespace

ActionFunc::ActionFunc(openapi::OperationInfo const& info, code_morph::typescript::SourceFile* file)
    : sourceFile_(file), path_(info.path), operation_(info.operation) {}

ActionFunc::~ActionFunc() = default;

void ActionFunc::collectData() {
  name_ = toFunctionName(operation_->operationId().value_or("temp"));
  for (openapi::Parameter const* parameter : operation_->effectiveParameters()) {
    params_.insert_or_assign(parameter->name(), ParameterInfo{parameter->name(), parameter});
    switch (parameter->location()) {
      case openapi::Parameter::Location::query:
        hasQueryParams_ = true;
        break;
      case openapi::Parameter::Location::header:
        headerParams_.insert_or_assign(parameter->name(), parameter->name());
        break;
      case openapi::Parameter::Location::path:
      case openapi::Parameter::Location::cookie:
        break;
    }
  }
}

void ActionFunc::generateCode() {
  addImports();
  code_morph::typescript::Function* const function = sourceFile_->addFunction(name_);
  function->async = true;
  function->exported = true;
  bool const hasParams = !params_.empty();
  if (hasParams) function->addParameter("params", "Record<string, unknown>");
  function->addParameter("extraParams", "ExtraCallParams")->optional = true;
  function->addBlock(fmt::format("const url = makeUrl({});", toJsonLiteral(path_)));
  addQueryBlocks(function);
  function->addBlock("const headerParameters: Record<string, string> = {};");
  addHeaderBlocks(function);
  generateJSDocs(function, hasParams);
}

void ActionFunc::generateJSDocs(code_morph::typescript::Function* function, bool hasParams) const {
  std::string comment = "/**\n";
  comment += fmt::format(" * {}\n", commentText(operation_->summary().value_or("")));
  comment += " *\n";
  if (hasParams) comment += " * @param params\n";
  comment += " * @param extraParams\n";
  comment += " */";
  function->docComment = std::move(comment);
}

void ActionFunc::addImports() const {
  sourceFile_->addImport(kUtils, "COMMON_HEADERS");
  sourceFile_->addImport(kUtils, "makeUrl");
  sourceFile_->addImport(kUtils, "callApi");
  if (hasQueryParams_) sourceFile_->addImport(kUtils, "addQueryParam");
  sourceFile_->addTypeImport(kUtils, "ExtraCallParams");
  sourceFile_->addImport(kUtils, "applyExtraParams");
}

void ActionFunc::addQueryBlocks(code_morph::typescript::Function* function) const {
  for (auto const& [name, info] : params_) {
    if (info.parameter->location() != openapi::Parameter::Location::query) continue;
    function->addBlock(
        fmt::format("addQueryParam(url, {}, {});", toJsonLiteral(name), paramValue(name)));
  }
}

void ActionFunc::addHeaderBlocks(code_morph::typescript::Function* function) const {
  for (auto const& [header, key] : headerParams_) {
    std::string const value = paramValue(key);
    function->addBlock(
        fmt::format("if ({0}) headerParameters[{1}] = String({0});", value, toJsonLiteral(header)));
  }
}

}  // namespace corvane::openapi_generator::client_fetch
