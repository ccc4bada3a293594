#pragma once

// src/middleware/index.ts of a site with several locales: it tells every request the default
// locale, or only passes the request on when there is none.

#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class I18nMiddleware final : public Part {
 public:
  I18nMiddleware(Context* siteContext, code_morph::astro::SourceFile* sourceFile);
  ~I18nMiddleware() override;
  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
