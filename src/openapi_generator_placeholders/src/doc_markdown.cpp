#include "corvane/openapi_generator_placeholders/doc_markdown.h"

#include <iostream>

namespace corvane::openapi_generator::doc_markdown {

Plugin::Plugin(Context& generatorContext) : openapi_generator::Plugin(generatorContext) {}

Plugin::~Plugin() = default;

void Plugin::run(openapi::OpenAPI const* document) {
  std::cout << "Running DocMarkdownPlugin" << std::endl;
  openapi_generator::Plugin::run(document);
}

}  // namespace corvane::openapi_generator::doc_markdown
