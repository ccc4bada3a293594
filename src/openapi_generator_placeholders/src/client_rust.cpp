#include "corvane/openapi_generator_placeholders/client_rust.h"

#include <iostream>

namespace corvane::openapi_generator::client_rust {

Plugin::Plugin(Context& generatorContext) : openapi_generator::Plugin(generatorContext) {}

Plugin::~Plugin() = default;

void Plugin::run(openapi::OpenAPI const* document) {
  std::cout << "Running ClientRustPlugin" << std::endl;
  openapi_generator::Plugin::run(document);
}

}  // namespace corvane::openapi_generator::client_rust
