/*
 * Makes the Markdown documentation placeholder, which prints "Running DocMarkdownPlugin" and
 * writes no file.
 */
#include "corvane/openapi_generator_placeholders/doc_markdown.h"

namespace corvane::openapi_generator::doc_markdown {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running DocMarkdownPlugin") {}

}  // namespace corvane::openapi_generator::doc_markdown
