#include "corvane/openapi_generator_client_fetch/plugin.h"

#include <cstddef>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>

#include "action_func.h"
#include "corvane/code_morph_typescript/project.h"
#include "corvane/foundation/strings.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi_generator/context.h"
#include "corvane/openapi_generator/issue.h"
#include "function_name.h"
#include "index_file.h"
#include "operation_traits.h"
#include "utils_file.h"

namespace corvane::openapi_generator::client_fetch {

namespace {

// What index.ts re-exports must be a module, even when it declares nothing.
constexpr char const* kEmptyModule = "export {};\n";

Pos positionOf(Context const& context, openapi::Operation const* operation) {
  return context.nodePosFunc() ? context.nodePosFunc()(operation) : Pos::invalid();
}

// A GET or HEAD request with a body makes fetch throw, so such functions send none; each is named,
// so that the missing body is no surprise.
void warnAboutUnsentBodies(Context const& context, openapi::OpenAPI const* document) {
  std::vector<Issue> issues;
  for (openapi::OperationInfo const& info : openapi::OperationIterator(document)) {
    if (!declaresUnsendableBody(*info.operation, info.method)) continue;
    issues.emplace_back(
        IssueSeverity::Warning,
        fmt::format("Operation {} '{}' declares a request body, which fetch cannot send with {}: "
                    "its function sends none",
                    openapi::operationMethodToString(info.method), replaceLoneSurrogates(info.path),
                    asciiToUpper(openapi::operationMethodToString(info.method))),
        positionOf(context, info.operation));
  }
  std::size_t const count = issues.size();
  printWithSummary(
      issues, fmt::format("{} GET or HEAD operation{} with a request body send{} no body", count,
                          count == 1 ? "" : "s", count == 1 ? "s" : ""));
}

// The names of the operation's cookie parameters, in order, each quoted.
std::vector<std::string> cookieParameterNames(openapi::Operation const& operation) {
  std::vector<std::string> names;
  for (openapi::Parameter const* parameter : operation.effectiveParameters()) {
    if (parameter->location() != openapi::Parameter::Location::cookie) continue;
    names.push_back(fmt::format("'{}'", replaceLoneSurrogates(parameter->name())));
  }
  return names;
}

// Fetch in a browser may not set a Cookie header, so functions send no cookie parameter; each
// operation that has some is named, with them, so that the missing cookies are no surprise.
void warnAboutUnsentCookies(Context const& context, openapi::OpenAPI const* document) {
  std::vector<Issue> issues;
  for (openapi::OperationInfo const& info : openapi::OperationIterator(document)) {
    std::vector<std::string> const names = cookieParameterNames(*info.operation);
    if (names.empty()) continue;
    issues.emplace_back(
        IssueSeverity::Warning,
        fmt::format("Operation {} '{}' has cookie parameter{} {}, which fetch in a browser cannot "
                    "set: its function sends none",
                    openapi::operationMethodToString(info.method), replaceLoneSurrogates(info.path),
                    names.size() == 1 ? "" : "s", fmt::join(names, ", ")),
        positionOf(context, info.operation));
  }
  std::size_t const count = issues.size();
  printWithSummary(issues, fmt::format("{} operation{} with cookie parameters send{} none of them",
                                       count, count == 1 ? "" : "s", count == 1 ? "s" : ""));
}

}  // namespace

Plugin::Plugin(Context& generatorContext)
    : openapi_generator::Plugin(generatorContext),
      project_(std::make_unique<code_morph::typescript::Project>(context.fs())) {}

Plugin::~Plugin() { destroyParts(); }

void Plugin::configureParts() {
  project_->setPath(outputPath);
  // Nothing fills the types yet.
  project_->addSourceFile("src/types.ts")->setText(kEmptyModule);
  project_->addSourceFile("src/formatters.ts");
  code_morph::typescript::SourceFile* const actions = project_->addSourceFile("src/actions.ts");
  warnAboutUnsentBodies(context, openapi);
  warnAboutUnsentCookies(context, openapi);
  FunctionNames const names(openapi);
  for (openapi::OperationInfo const& info : openapi::OperationIterator(openapi)) {
    parts.push_back(std::make_unique<ActionFunc>(info, actions, names.nameOf(info.operation)));
  }
  // Without functions the module would be empty, and an empty file is no module to re-export.
  if (parts.empty()) actions->setText(kEmptyModule);
  parts.push_back(std::make_unique<UtilsFile>(project_->addSourceFile("src/utils.ts")));
  parts.push_back(std::make_unique<IndexFile>(project_->addSourceFile("src/index.ts")));
}

void Plugin::generateCode() {
  openapi_generator::Plugin::generateCode();
  project_->save();
}

}  // namespace corvane::openapi_generator::client_fetch
