/*
 * Declares the part behind the sidebar's resource list: its constructor compiles the template, and
 * collectData fills the list.
 */
#pragma once

// The sidebar's list of resources, by name.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class SidebarResources final : public Part {
 public:
  SidebarResources(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                   Locale const& partLocale);
  ~SidebarResources() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::doc_html
