#pragma once

// The start page of a locale: the page frame around the overview component.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class OverviewPage final : public Part {
 public:
  OverviewPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
               Locale const& partLocale);
  ~OverviewPage() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
