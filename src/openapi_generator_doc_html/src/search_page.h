#pragma once

// The search page: the form, given the methods in use, above one entry per operation.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class SearchPage final : public Part {
 public:
  SearchPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
             Locale const& partLocale);
  ~SearchPage() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
