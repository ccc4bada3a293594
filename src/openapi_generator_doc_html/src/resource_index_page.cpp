/*
 * Builds the page that lists every component schema. It sets up the page frame, then adds each
 * resource component's import and name in the map's name order. When ListParts judges the count
 * too large, the names are split into list parts. Part::generateCode renders each list part on its
 * own file after the page.
 */
#include "resource_index_page.h"

#include <nlohmann/json.hpp>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "list_parts.h"
#include "page_frame.h"

namespace corvane::openapi_generator::doc_html {

ResourceIndexPage::ResourceIndexPage(Context* siteContext,
                                     code_morph::astro::SourceFile* sourceFile,
                                     Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::resource_index_page);
}

ResourceIndexPage::~ResourceIndexPage() = default;

void ResourceIndexPage::collectData() {
  auto const url = [this](Locale const& other) {
    return context->pageNavigationUrl("resources", other);
  };
  setPageFrame(*context, data, "Resources", locale, url);
  data["resources"] = nlohmann::json::array();
  for (auto const& [name, schema] : context->openapi()->components()->schemas()) {
    ComponentImport const resource = context->resourceComponentImport(schema.get(), name, locale);
    appendImport(data["imports"], resource);
    // The name listed is the imported component's name, so each entry matches an import on the
    // page.
    data["resources"].push_back(resource.name);
  }
  ListParts parts(*context, locale, "resources", file);
  // With too few resources to split, the page keeps its flat list and has no list parts.
  if (!parts.needed(data["resources"].size())) return;
  // What the page writes between two resources.
  constexpr char const* kResourceSeparator = "\n        ";
  data["resources"] =
      parts.split(std::move(data["resources"]), ListPartKind::Names, kResourceSeparator);
  // takeParts receives the page's imports array. The parts it returns are rendered and then
  // cleared by generateCode.
  listParts = parts.takeParts(data["imports"]);
}

}  // namespace corvane::openapi_generator::doc_html
