#include "corvane/openapi_generator_placeholders/client_cpp.h"

#include <iostream>

namespace corvane::openapi_generator::client_cpp {

Plugin::Plugin(Context& generatorContext) : openapi_generator::Plugin(generatorContext) {}

Plugin::~Plugin() = default;

void Plugin::run(openapi::OpenAPI const* document) {
  std::cout << "Running ClientCPPPlugin" << std::endl;
  openapi_generator::Plugin::run(document);
}

}  // namespace corvane::openapi_generator::client_cpp
