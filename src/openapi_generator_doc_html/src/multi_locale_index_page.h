#pragma once

// The empty root page src/pages/index.astro that Astro's locale routing needs in order to redirect
// the site root to the prefixed default locale. No data of its own.

#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class MultiLocaleIndexPage final : public Part {
 public:
  MultiLocaleIndexPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile);
  ~MultiLocaleIndexPage() override;
};

}  // namespace corvane::openapi_generator::doc_html
