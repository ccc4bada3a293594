/*
 * Builds the page of one resource: a page frame titled "Resource NAME", whose locale selector
 * links to the same resource in each other locale, plus the import of the resource's component
 * under the name the template uses.
 */
#include "resource_page.h"

#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi_generator_doc_html/resources.h"
#include "page_frame.h"

namespace corvane::openapi_generator::doc_html {

ResourcePage::ResourcePage(Context* siteContext, openapi::Schema const* schema, std::string name,
                           code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale), schema_(schema), name_(std::move(name)) {
  tmpl = context->compileTemplate(resources::resource_page);
}

ResourcePage::~ResourcePage() = default;

void ResourcePage::collectData() {
  auto const url = [this](Locale const& other) {
    return context->resourceNavigationUrl(schema_, name_, other);
  };
  // The title always uses the component name, even when the schema has a title, unlike the
  // component's own heading.
  setPageFrame(*context, data, fmt::format("Resource {}", name_), locale, url);
  ComponentImport const resource = context->resourceComponentImport(schema_, name_, locale);
  appendImport(data["imports"], resource);
  data["resourceName"] = resource.name;
}

}  // namespace corvane::openapi_generator::doc_html
