#include "corvane/openapi_generator_placeholders/mock_msw.h"

#include <iostream>

namespace corvane::openapi_generator::mock_msw {

Plugin::Plugin(Context& generatorContext) : openapi_generator::Plugin(generatorContext) {}

Plugin::~Plugin() = default;

void Plugin::run(openapi::OpenAPI const* document) {
  std::cout << "Running MockMSW plugin" << std::endl;
  openapi_generator::Plugin::run(document);
}

}  // namespace corvane::openapi_generator::mock_msw
