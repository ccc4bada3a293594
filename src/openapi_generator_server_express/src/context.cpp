/*
 * Holds the template environment that all the parts share and derives module file names from tags.
 * Parts compile their templates once and render them through the same environment, which replaces
 * a source file's whole text.
 */
#include "context.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "corvane/code_morph_typescript/source_file.h"
#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi_generator/text_callbacks.h"

namespace corvane::openapi_generator::server_express {

// Registers the shared text callbacks at construction, so every template compiled later can use
// them.
Context::Context() { addSharedTextCallbacks(environment_); }

Context::~Context() = default;

std::string Context::moduleName(std::string const& tag) { return toSnakeCase(tag); }

// For module "pet_store" this gives "modules/pet_store/index", and the router file is
// "modules/pet_store/routes".
std::string Context::moduleIndexFile(std::string const& moduleName) {
  return fmt::format("modules/{}/index", moduleName);
}

std::string Context::moduleRouterFile(std::string const& moduleName) {
  return fmt::format("modules/{}/routes", moduleName);
}

tpl::Template Context::compileTemplate(std::string_view text) const {
  return environment_.parse(text);
}

void Context::renderTemplate(tpl::Template const& compiled, nlohmann::json const& data,
                             code_morph::typescript::SourceFile* file) const {
  file->setText(environment_.render(compiled, data));
}

}  // namespace corvane::openapi_generator::server_express
