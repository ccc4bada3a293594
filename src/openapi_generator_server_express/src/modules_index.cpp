/*
 * Fills the modules index template with one import per module name and with the route keys, kept
 * in the order the plugin computed.
 */
#include "modules_index.h"

#include <utility>

#include "context.h"
#include "resources.h"

namespace corvane::openapi_generator::server_express {

ModulesIndex::ModulesIndex(Context* context, code_morph::typescript::SourceFile* file,
                           std::vector<std::string> moduleNames,
                           std::vector<std::string> routeOrder)
    : Part(context, file),
      moduleNames_(std::move(moduleNames)),
      routeOrder_(std::move(routeOrder)) {
  template_ = context->compileTemplate(resources::modules_index);
}

ModulesIndex::~ModulesIndex() = default;

void ModulesIndex::collectData() {
  nlohmann::json imports = nlohmann::json::array();
  for (std::string const& name : moduleNames_) {
    // The module name is both the namespace binding and the folder, so "pets" is imported from
    // "./pets", relative to src/modules/index.ts.
    imports.push_back({{"name", name}, {"path", "./" + name}});
  }
  data_["imports"] = std::move(imports);
  data_["routes"] = routeOrder_;
}

}  // namespace corvane::openapi_generator::server_express
