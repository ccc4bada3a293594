/*
 * Plans the generated files of a site one locale at a time. Each add first creates the file
 * through the project and then gives it to a new part in the same step. addComponents plans the
 * components that pages import. addContentPages plans the pages: either one merged page, or an
 * overview page followed by operation and resource pages at the configured granularities.
 * forEachResource and forEachOperation give every loop the same order, in every locale and for
 * both components and pages.
 */
#include "planner.h"

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/tag.h"
#include "operation.h"
#include "operation_group_page.h"
#include "operation_index_page.h"
#include "operation_page.h"
#include "operation_usage.h"
#include "overview.h"
#include "overview_page.h"
#include "resource.h"
#include "resource_index_page.h"
#include "resource_page.h"
#include "resource_usage.h"
#include "sidebar.h"
#include "sidebar_operations.h"
#include "sidebar_resources.h"
#include "single_page.h"
#include "ungrouped_operations_page.h"

namespace corvane::openapi_generator::doc_html {

namespace {

// The component schemas in name order (the map's byte order), with their names.
template <typename Visit>
void forEachResource(openapi::OpenAPI const* document, Visit&& visit) {
  // A document without components yields no resources, so no resource components or resource pages
  // are planned for it.
  if (document->components() == nullptr) return;
  for (auto const& [name, schema] : document->components()->schemas()) visit(schema.get(), name);
}

template <typename Visit>
void forEachOperation(openapi::OpenAPI const* document, Visit&& visit) {
  // Components and separate pages both go through this helper, so they visit operations in the
  // same iterator order.
  for (openapi::OperationInfo const& info : openapi::OperationIterator(document)) visit(info);
}

}  // namespace

void Planner::addComponents(Locale const& locale) {
  add<Sidebar>(project_.addComponentFile(context_.componentFile("Sidebar", locale)), locale);
  add<SidebarOperations>(
      project_.addComponentFile(context_.componentFile("sidebar/Operations", locale)), locale);
  add<SidebarResources>(
      project_.addComponentFile(context_.componentFile("sidebar/Resources", locale)), locale);
  add<Overview>(project_.addComponentFile(context_.componentFile("Overview", locale)), locale);
  forEachOperation(document(), [&](openapi::OperationInfo const& info) {
    add<Operation>(info, project_.addSourceFile(context_.operationComponentFile(info, locale)),
                   locale);
    add<OperationUsage>(
        info, project_.addSourceFile(context_.operationUsageComponentFile(info, locale)), locale);
  });
  // Resource components and their usage components are planned whatever the resource granularity,
  // because both the index page and each resource page import the resource component.
  forEachResource(document(), [&](openapi::Schema const* schema, std::string const& name) {
    add<Resource>(schema, name,
                  project_.addSourceFile(context_.resourceComponentFile(schema, name, locale)),
                  locale);
    add<ResourceUsage>(
        schema, name,
        project_.addSourceFile(context_.resourceUsageComponentFile(schema, name, locale)), locale);
  });
}

void Planner::addContentPages(Locale const& locale) {
  Configuration const& configuration = context_.configuration();
  bool const operationsMerged = configuration.operationGranularity() == OperationGranularity::Merge;
  bool const resourcesMerged = configuration.resourceGranularity() == ResourceGranularity::Merge;
  // Only when both granularities are Merge does a single SinglePage take "index". For example,
  // Merge operations with Separate resources gives an OverviewPage at "index", an
  // OperationIndexPage at "operations" and one ResourcePage per schema.
  if (operationsMerged && resourcesMerged) {
    add<SinglePage>(page("index", locale), locale);
    // Returning here keeps OverviewPage off "index", which would otherwise be added a second time.
    return;
  }
  add<OverviewPage>(page("index", locale), locale);
  addOperationPages(locale);
  addResourcePages(locale);
}

void Planner::addOperationPages(Locale const& locale) {
  switch (context_.configuration().operationGranularity()) {
    case OperationGranularity::Merge:
      add<OperationIndexPage>(page("operations", locale), locale);
      return;
    // Adds one page per document tag, then the "operations" page, which holds the
    // UngroupedOperationsPage.
    case OperationGranularity::Group:
      for (auto const& tag : document()->tags()) {
        add<OperationGroupPage>(
            tag.get(), project_.addSourceFile(context_.operationGroupPageFile(tag.get(), locale)),
            locale);
      }
      add<UngroupedOperationsPage>(page("operations", locale), locale);
      return;
    case OperationGranularity::Separate:
      // Adds one page per operation, each on a file the context names for that operation and
      // locale.
      forEachOperation(document(), [&](openapi::OperationInfo const& info) {
        add<OperationPage>(info, project_.addSourceFile(context_.operationPageFile(info, locale)),
                           locale);
      });
      return;
  }
}

void Planner::addResourcePages(Locale const& locale) {
  switch (context_.configuration().resourceGranularity()) {
    case ResourceGranularity::Merge:
      add<ResourceIndexPage>(page("resources", locale), locale);
      return;
    // Adds one page per component schema, and none when the document has no components, whereas
    // Merge always adds the index page.
    case ResourceGranularity::Separate:
      forEachResource(document(), [&](openapi::Schema const* schema, std::string const& name) {
        add<ResourcePage>(schema, name,
                          project_.addSourceFile(context_.resourcePageFile(schema, name, locale)),
                          locale);
      });
      return;
  }
}

// Pages with fixed names share this helper, including "search" and "changelog" from the plugin;
// the context decides where the locale puts the file.
code_morph::astro::SourceFile* Planner::page(std::string const& name, Locale const& locale) {
  return project_.addPageFile(context_.pageFile(name, locale));
}

}  // namespace corvane::openapi_generator::doc_html
