#pragma once

// The page "operations" when operations share one page: every operation component, under the
// group of its first declared tag (groups in name order), then those without one.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class OperationIndexPage final : public Part {
 public:
  OperationIndexPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                     Locale const& partLocale);
  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
