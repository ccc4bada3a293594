/*
 * Builds the shared operations page. OperationGrouper sorts the operations into groups by tag,
 * each group listing its operation component names, and the operations no group took follow as a
 * flat list. Each placed operation adds one import after the sidebar's. When there are too many
 * for one file, ListParts splits groups and names into part components, and the page keeps the
 * parts in listParts.
 */
#include "operation_index_page.h"

#include <nlohmann/json.hpp>

#include "corvane/openapi_generator/operation_grouper.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "list_parts.h"
#include "operation_list_data.h"

namespace corvane::openapi_generator::doc_html {

OperationIndexPage::OperationIndexPage(Context* siteContext,
                                       code_morph::astro::SourceFile* sourceFile,
                                       Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::operation_index_page);
}

void OperationIndexPage::collectData() {
  // Deprecated and disabled operations are documented like any other.
  OperationGrouper grouper;
  grouper.addCriterium(GroupingCriterium::Tag);
  // run must come before groups and ungrouped are read.
  grouper.run(context->openapi());
  Context const& site = *context;
  startOperationListPage(
      site, "Operations",
      [&site](Locale const& other) { return site.pageNavigationUrl("operations", other); }, locale,
      data);
  nlohmann::json groups = nlohmann::json::array();
  // Each group entry pairs the group's name with the component names of its operations.
  for (auto const& [name, operations] : grouper.groups) {
    nlohmann::json names = nlohmann::json::array();
    for (auto const& info : operations)
      names.push_back(addOperationImport(site, info, locale, data));
    groups.push_back(nlohmann::json{{"name", name}, {"operations", std::move(names)}});
  }
  data["operationGroups"] = std::move(groups);
  nlohmann::json ungrouped = nlohmann::json::array();
  for (auto const& info : grouper.ungrouped) {
    ungrouped.push_back(addOperationImport(site, info, locale, data));
  }
  data["operations"] = std::move(ungrouped);
  ListParts parts(*context, locale, "operations", file);
  // Every import but the sidebar's is a placed operation.
  if (!parts.needed(data["imports"].size() - 1)) return;
  // The separators are written between items as they are placed: groups and ungrouped names one
  // per line, names inside a group on lines indented by eight spaces.
  parts.splitOperations(data, {.groups = ListPartKind::OperationGroups,
                               .betweenGroups = "\n",
                               .grouped = ListPartKind::Names,
                               .betweenGrouped = "\n        ",
                               .ungrouped = ListPartKind::Names,
                               .betweenUngrouped = "\n"});
  listParts = parts.takeParts(data["imports"]);
}

}  // namespace corvane::openapi_generator::doc_html
