/*
 * Fills the Astro configuration template in two steps. collectData adds locale routing data when
 * the configuration lists locales. generateCode then, for a site whose listings went into parts,
 * assigns the project's components to chunks just before the base class renders.
 */
#include "astro_config.h"

#include <nlohmann/json.hpp>

#include "component_chunks.h"
#include "corvane/code_morph_astro/source_file.h"
#include "corvane/code_morph_base/project.h"
#include "corvane/foundation/assert.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/resources.h"

namespace corvane::openapi_generator::doc_html {

AstroConfig::AstroConfig(Context* siteContext, code_morph::astro::SourceFile* sourceFile)
    : Part(siteContext, sourceFile, std::nullopt) {
  tmpl = context->compileTemplate(resources::astro_config);
}

AstroConfig::~AstroConfig() = default;

void AstroConfig::collectData() {
  Configuration const& configuration = context->configuration();
  // Without locales the data stays empty, and the template writes no locale routing.
  if (configuration.locales().empty()) return;
  // The configuration reader names a default locale whenever it lists locales.
  if (!configuration.defaultLocale()) {
    corvane::unreachable("locales without a default locale",
                         "src/openapi_generator_doc_html/src/astro_config", __LINE__);
  }
  data["locales"] = configuration.locales();
  data["defaultLocale"] = *configuration.defaultLocale();
  data["prefixDefaultLocale"] = configuration.prefixDefaultLocale();
}

void AstroConfig::generateCode() {
  if (context->listsInParts()) {
    auto const* project = dynamic_cast<code_morph::base::Project const*>(file->parent());
    // The chunk count is the number of all source files the project holds at this point, divided
    // by the listing size and rounded up: 25000 files at 10000 per listing give (25000 + 9999) /
    // 10000 = 3 chunks.
    std::size_t const files = project->sourceFiles().size();
    std::size_t const perChunk = context->maxListedEntries();
    data["componentChunks"] = componentChunks(*project, (files + perChunk - 1) / perChunk);
  }
  // The chunk data must be in place before the base stores the template data and renders.
  Part::generateCode();
}

}  // namespace corvane::openapi_generator::doc_html
