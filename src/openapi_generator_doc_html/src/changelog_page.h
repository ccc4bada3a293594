#pragma once

// The changelog page: the site's frame (layout, header, sidebar) and no content of its own.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class ChangelogPage final : public Part {
 public:
  ChangelogPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                Locale const& partLocale);
  ~ChangelogPage() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
