#include "context.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "corvane/code_morph_typescript/source_file.h"
#include "corvane/foundation/escape.h"
#include "corvane/foundation/naming_convention.h"
#include "corvane/foundation/strings.h"

namespace corvane::openapi_generator::server_express {

namespace {

// Only the first argument counts; a call without one is a fault of our own templates.
std::string firstArgument(tpl::Arguments const& arguments) {
  return arguments.at(0)->get<std::string>();
}

}  // namespace

Context::Context() { registerCallbacks(); }

Context::~Context() = default;

void Context::registerCallbacks() {
  environment_.add_callback("trimLines", -1, [](tpl::Arguments& arguments) {
    return nlohmann::json(trimLines(firstArgument(arguments)));
  });
  environment_.add_callback("toJsonLiteral", -1, [](tpl::Arguments& arguments) {
    return nlohmann::json(toJsonLiteral(firstArgument(arguments)));
  });
  environment_.add_callback("toJavaScriptLiteral", -1, [](tpl::Arguments& arguments) {
    return nlohmann::json(toJavaScriptLiteral(firstArgument(arguments)));
  });
}

std::string Context::moduleName(std::string const& tag) { return toSnakeCase(tag); }

std::string Context::moduleIndexFile(std::string const& tag) {
  return fmt::format("modules/{}/index", moduleName(tag));
}

std::string Context::moduleRouterFile(std::string const& tag) {
  return fmt::format("modules/{}/routes", moduleName(tag));
}

tpl::Template Context::compileTemplate(std::string_view text) const {
  return environment_.parse(text);
}

void Context::renderTemplate(tpl::Template const& compiled, nlohmann::json const& data,
                             code_morph::typescript::SourceFile* file) const {
  file->setText(environment_.render(compiled, data));
}

}  // namespace corvane::openapi_generator::server_express
