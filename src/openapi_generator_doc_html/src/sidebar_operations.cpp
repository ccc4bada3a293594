/*
 * Builds the sidebar's operation list. OperationGrouper groups the operations by tag, and each
 * group and the ungrouped rest become entry lists carrying link, path, method, summary and the
 * configured layout. The entries of all lists are counted together. If ListParts asks for a split,
 * the groups and ungrouped entries move into part files, whose imports fill a fresh imports array.
 */
#include "sidebar_operations.h"

#include <string>

#include <nlohmann/json.hpp>

#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi_generator/operation_grouper.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "list_parts.h"
#include "sidebar.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using nlohmann::json;

json entries(Context const& context, Locale const& locale,
             std::vector<openapi::OperationInfo> const& operations, std::string const& layout) {
  json list = json::array();
  for (openapi::OperationInfo const& info : operations) {
    auto const summary =
        context.translate(locale, info.operation, "summary", info.operation->summary());
    // A missing summary shows as "<absent>", unlike the search page's empty text.
    list.push_back({{"href", context.operationNavigationUrl(info, locale)},
                    {"url", info.path},
                    {"method", openapi::operationMethodToString(info.method)},
                    {"summary", summary.value_or("<absent>")},
                    {"layout", layout}});
  }
  return list;
}

}  // namespace

SidebarOperations::SidebarOperations(Context* siteContext,
                                     code_morph::astro::SourceFile* sourceFile,
                                     Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::sidebar_operations);
}

SidebarOperations::~SidebarOperations() = default;

void SidebarOperations::collectData() {
  // Read once, since every entry carries the same layout name.
  std::string const layout =
      sidebarOperationItemLayoutToString(context->configuration().sidebarOperationItemLayout());
  OperationGrouper grouper;
  grouper.addCriterium(GroupingCriterium::Tag);
  // run fills groups and ungrouped, so the criterion has to be added before it.
  grouper.run(context->openapi());
  data["operationGroups"] = json::array();
  for (auto const& [name, operations] : grouper.groups) {
    data["operationGroups"].push_back(
        {{"name", name}, {"operations", entries(*context, locale, operations, layout)}});
  }
  data["operations"] = entries(*context, locale, grouper.ungrouped, layout);
  std::size_t listed = data["operations"].size();
  // Counts every entry, grouped or not: 3 ungrouped entries and groups of 2 and 4 give 9.
  for (nlohmann::json const& group : data["operationGroups"]) listed += group["operations"].size();
  ListParts parts(*context, locale, "sidebar/Operations", file);
  if (!parts.needed(listed)) return;
  // Astro drops the blanks between the children given to a named slot, as the operations without
  // a group are, so a part that gives them to the slot writes nothing between them.
  parts.splitOperations(data, {.groups = ListPartKind::SidebarGroups,
                               .betweenGroups = "\n    \n    ",
                               .grouped = ListPartKind::SidebarGroupItems,
                               .betweenGrouped = "\n        ",
                               .ungrouped = ListPartKind::SidebarItems,
                               .betweenUngrouped = ""});
  // Made only when the list is split; takeParts then fills it with the parts' imports.
  data["imports"] = json::array();
  listParts = parts.takeParts(data["imports"]);
}

}  // namespace corvane::openapi_generator::doc_html
