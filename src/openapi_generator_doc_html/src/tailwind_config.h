#pragma once

// tailwind.config.cjs: lets Tailwind scan the template package's sources and the site's own.

#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class TailwindConfig final : public Part {
 public:
  TailwindConfig(Context* siteContext, code_morph::astro::SourceFile* sourceFile);
  ~TailwindConfig() override;
};

}  // namespace corvane::openapi_generator::doc_html
