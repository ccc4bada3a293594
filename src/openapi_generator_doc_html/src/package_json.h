#pragma once

// package.json of the site: the configured package name and version, the Astro scripts, and the
// dependencies with the template package first.

#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class PackageJson final : public Part {
 public:
  PackageJson(Context* siteContext, code_morph::astro::SourceFile* sourceFile);
  ~PackageJson() override;
  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
