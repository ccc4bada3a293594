#pragma once

// astro.config.mjs: takes over the template package's Astro configuration and, for a site with
// locales, adds Astro's locale routing.

#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class AstroConfig final : public Part {
 public:
  AstroConfig(Context* siteContext, code_morph::astro::SourceFile* sourceFile);
  ~AstroConfig() override;
  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
