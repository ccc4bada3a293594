#pragma once

// The one index page of a site whose operations and resources are both merged: overview,
// operations by tag, then the resources.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class SinglePage final : public Part {
 public:
  SinglePage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
             Locale const& partLocale);
  ~SinglePage() override;

  void collectData() override;

 private:
  // Lists the operations and resources through parts when there are too many for one file.
  void splitIntoParts();
};

}  // namespace corvane::openapi_generator::doc_html
