#pragma once

// The page listing every resource (named component schema) in one group.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class ResourceIndexPage final : public Part {
 public:
  ResourceIndexPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                    Locale const& partLocale);
  ~ResourceIndexPage() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
