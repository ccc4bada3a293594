#include "corvane/openapi_generator_placeholders/server_csharp.h"

#include <iostream>

namespace corvane::openapi_generator::server_csharp {

Plugin::Plugin(Context& generatorContext) : openapi_generator::Plugin(generatorContext) {}

Plugin::~Plugin() = default;

void Plugin::run(openapi::OpenAPI const* document) {
  std::cout << "Running ServerCSharpPlugin" << std::endl;
  openapi_generator::Plugin::run(document);
}

}  // namespace corvane::openapi_generator::server_csharp
