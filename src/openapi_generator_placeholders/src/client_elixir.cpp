#include "corvane/openapi_generator_placeholders/client_elixir.h"

#include <iostream>

namespace corvane::openapi_generator::client_elixir {

Plugin::Plugin(Context& generatorContext) : openapi_generator::Plugin(generatorContext) {}

Plugin::~Plugin() = default;

void Plugin::run(openapi::OpenAPI const* document) {
  std::cout << "Running ClientElixirPlugin" << std::endl;
  openapi_generator::Plugin::run(document);
}

}  // namespace corvane::openapi_generator::client_elixir
