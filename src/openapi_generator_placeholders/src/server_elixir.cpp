#include "corvane/openapi_generator_placeholders/server_elixir.h"

#include <iostream>

namespace corvane::openapi_generator::server_elixir {

Plugin::Plugin(Context& generatorContext) : openapi_generator::Plugin(generatorContext) {}

Plugin::~Plugin() = default;

void Plugin::run(openapi::OpenAPI const* document) {
  std::cout << "Running ServerElixirPlugin" << std::endl;
  openapi_generator::Plugin::run(document);
}

}  // namespace corvane::openapi_generator::server_elixir
