#pragma once

// The sidebar component: the configured items, with the operation and resource lists at the
// places of their predefined items.

#include <string>

#include "corvane/openapi_generator_doc_html/configuration.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class Sidebar final : public Part {
 public:
  Sidebar(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
          Locale const& partLocale);
  ~Sidebar() override;

  void collectData() override;
};

// The text the template package reads for the layout of a sidebar operation entry.
std::string sidebarOperationItemLayoutToString(SidebarOperationItemLayout layout);

}  // namespace corvane::openapi_generator::doc_html
