#pragma once

// The overview component: the document's info, external documentation, servers, tags and
// security schemes, filling the slots of the template package's overview.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class Overview final : public Part {
 public:
  Overview(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
           Locale const& partLocale);
  ~Overview() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
