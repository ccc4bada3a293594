#pragma once

// tsconfig.json: the TypeScript settings with the "@components/*" and "@layouts/*" aliases. A fixed
// text.

#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class TypeScriptConfig final : public Part {
 public:
  TypeScriptConfig(Context* siteContext, code_morph::astro::SourceFile* sourceFile);
  ~TypeScriptConfig() override;
};

}  // namespace corvane::openapi_generator::doc_html
