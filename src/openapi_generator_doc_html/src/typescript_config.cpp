/*
 * Builds the TypeScript configuration part from one embedded template, compiled in the
 * constructor, with no locale passed to Part.
 */
#include "typescript_config.h"

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/resources.h"

namespace corvane::openapi_generator::doc_html {

TypeScriptConfig::TypeScriptConfig(Context* siteContext, code_morph::astro::SourceFile* sourceFile)
    : Part(siteContext, sourceFile, std::nullopt) {
  // Compiled once here; nothing else fills data for this template.
  tmpl = context->compileTemplate(resources::typescript_config);
}

TypeScriptConfig::~TypeScriptConfig() = default;

}  // namespace corvane::openapi_generator::doc_html
