#include "corvane/openapi_generator_placeholders/placeholder_plugin.h"

#include <iostream>
#include <utility>

namespace corvane::openapi_generator {

PlaceholderPlugin::PlaceholderPlugin(Context& generatorContext, std::string announcement)
    : Plugin(generatorContext), announcement_(std::move(announcement)) {}

PlaceholderPlugin::~PlaceholderPlugin() = default;

void PlaceholderPlugin::run(openapi::OpenAPI const* document) {
  // Flushed before the phases run, so the line precedes anything they print.
  std::cout << announcement_ << std::endl;
  Plugin::run(document);
}

}  // namespace corvane::openapi_generator
