/*
 * Lists each component schema by name with its resource page link for the sidebar. When ListParts
 * calls for it, the list is split into part files joined by the component's separator, and their
 * imports go into a fresh imports array.
 */
#include "sidebar_resources.h"

#include <nlohmann/json.hpp>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "list_parts.h"

namespace corvane::openapi_generator::doc_html {

SidebarResources::SidebarResources(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                                   Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::sidebar_resources);
}

SidebarResources::~SidebarResources() = default;

void SidebarResources::collectData() {
  data["resources"] = nlohmann::json::array();
  // Entries follow the order of the components' schema map.
  for (auto const& [name, schema] : context->openapi()->components()->schemas()) {
    data["resources"].push_back(
        {{"name", name}, {"url", context->resourceNavigationUrl(schema.get(), name, locale)}});
  }
  ListParts parts(*context, locale, "sidebar/Resources", file);
  // When no split is needed, the list stays in the component and no imports are set.
  if (!parts.needed(data["resources"].size())) return;
  // What the component writes between two resources.
  constexpr char const* kResourceSeparator = "\n    ";
  data["resources"] =
      parts.split(std::move(data["resources"]), ListPartKind::ResourceItems, kResourceSeparator);
  data["imports"] = nlohmann::json::array();
  listParts = parts.takeParts(data["imports"]);
}

}  // namespace corvane::openapi_generator::doc_html
