#pragma once

// astro.config.mjs: takes over the template package's Astro configuration and, for a site with
// locales, adds Astro's locale routing. A site whose listings went into parts bundles its
// components in chunks of about as many as a listing file holds: in one chunk of many thousands,
// rendering a page takes ever longer per component (twelve thousand operations on one page had not
// rendered after twenty minutes; in chunks, the same page renders in a few). The config names
// each component's chunk, drawn so that no two chunks import each other (component_chunks.h).

#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class AstroConfig final : public Part {
 public:
  AstroConfig(Context* siteContext, code_morph::astro::SourceFile* sourceFile);
  ~AstroConfig() override;
  void collectData() override;
  void generateCode() override;
};

}  // namespace corvane::openapi_generator::doc_html
