#include "corvane/openapi_generator_placeholders/mock_miragejs.h"

#include <iostream>

namespace corvane::openapi_generator::mock_miragejs {

Plugin::Plugin(Context& generatorContext) : openapi_generator::Plugin(generatorContext) {}

Plugin::~Plugin() = default;

void Plugin::run(openapi::OpenAPI const* document) {
  std::cout << "Running MockMirageJS plugin" << std::endl;
  openapi_generator::Plugin::run(document);
}

}  // namespace corvane::openapi_generator::mock_miragejs
