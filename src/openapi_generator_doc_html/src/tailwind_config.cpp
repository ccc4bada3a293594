/*
 * Builds the Tailwind configuration part from one embedded template, compiled in the constructor,
 * with no locale passed to Part.
 */
#include "tailwind_config.h"

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/resources.h"

namespace corvane::openapi_generator::doc_html {

TailwindConfig::TailwindConfig(Context* siteContext, code_morph::astro::SourceFile* sourceFile)
    : Part(siteContext, sourceFile, std::nullopt) {
  // Compiled once here; nothing else fills data for this template.
  tmpl = context->compileTemplate(resources::tailwind_config);
}

TailwindConfig::~TailwindConfig() = default;

}  // namespace corvane::openapi_generator::doc_html
