#pragma once

// The sidebar's list of operations, grouped by their first tag.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class SidebarOperations final : public Part {
 public:
  SidebarOperations(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                    Locale const& partLocale);
  ~SidebarOperations() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
