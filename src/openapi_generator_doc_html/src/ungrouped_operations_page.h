#pragma once

// The page "operations" when operations are grouped by tag: the operations linked to no declared
// tag, in path and method order. Written even when it lists none.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class UngroupedOperationsPage final : public Part {
 public:
  UngroupedOperationsPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                          Locale const& partLocale);
  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
