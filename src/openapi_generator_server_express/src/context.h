#pragma once

// What every part of the Express generator shares: the document, the configuration, the template
// environment with its callbacks, and the naming of the module files.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "configuration.h"
#include "corvane/template/environment.h"

namespace corvane::code_morph::typescript {
class SourceFile;
}  // namespace corvane::code_morph::typescript

namespace corvane::openapi {
class OpenAPI;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_express {

class Context {
 public:
  Context();
  ~Context();
  Context(Context const&) = delete;
  Context& operator=(Context const&) = delete;

  openapi::OpenAPI const* openapi() const { return document_; }
  void setOpenAPI(openapi::OpenAPI const* document) { document_ = document; }
  Configuration& configuration() { return configuration_; }
  Configuration const& configuration() const { return configuration_; }

  // The tag in snake case: "PetStore" and "pet store" give "pet_store". The plugin makes it usable
  // and unique (uniqueModuleNames).
  static std::string moduleName(std::string const& tag);
  // Module-file names of a module, placed by the project at "src/NAME.ts".
  static std::string moduleIndexFile(std::string const& moduleName);
  static std::string moduleRouterFile(std::string const& moduleName);

  tpl::Template compileTemplate(std::string_view text) const;
  // Replaces the whole text of `file` with the rendering.
  void renderTemplate(tpl::Template const& compiled, nlohmann::json const& data,
                      code_morph::typescript::SourceFile* file) const;

 private:
  openapi::OpenAPI const* document_ = nullptr;
  Configuration configuration_;
  tpl::Environment environment_;
};

}  // namespace corvane::openapi_generator::server_express
