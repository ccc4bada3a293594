/*
 * Builds the single index page, which places every operation and resource as an imported
 * component. Operations are grouped by tag, and each group and the ungrouped rest become lists of
 * component names. Each named component's import is appended after the Overview one. Resources are
 * listed the same way, or set to false when the document has none. splitIntoParts may then move
 * the lists into part files.
 */
#include "single_page.h"

#include <nlohmann/json.hpp>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator/operation_grouper.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "list_parts.h"
#include "page_frame.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using nlohmann::json;

// Imports each operation's component and returns their names, in order.
json operationComponents(Context const& context, Locale const& locale,
                         std::vector<openapi::OperationInfo> const& operations, json& imports) {
  json names = json::array();
  for (openapi::OperationInfo const& info : operations) {
    ComponentImport const component = context.operationComponentImport(info, locale);
    appendImport(imports, component);
    names.push_back(component.name);
  }
  return names;
}

}  // namespace

SinglePage::SinglePage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                       Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::single_page);
}

SinglePage::~SinglePage() = default;

void SinglePage::collectData() {
  OperationGrouper grouper;
  grouper.addCriterium(GroupingCriterium::Tag);
  grouper.run(context->openapi());
  auto const url = [this](Locale const& other) {
    return context->pageNavigationUrl("index", other);
  };
  setPageFrame(*context, data, "Index", locale, url);
  // A reference, so each appendImport below writes straight into the page data.
  json& imports = data["imports"];
  appendImport(imports, context->componentImport("Overview", locale));
  data["operationGroups"] = json::array();
  for (auto const& [name, operations] : grouper.groups) {
    json group = {{"name", name}};
    group["operations"] = operationComponents(*context, locale, operations, imports);
    data["operationGroups"].push_back(group);
  }
  data["operations"] = operationComponents(*context, locale, grouper.ungrouped, imports);
  auto const& schemas = context->openapi()->components()->schemas();
  if (schemas.empty()) {
    // False rather than an empty array lets the template tell the empty case apart; splitIntoParts
    // leaves it untouched.
    data["resources"] = false;
  } else {
    data["resources"] = json::array();
    for (auto const& [name, schema] : schemas) {
      ComponentImport const resource = context->resourceComponentImport(schema.get(), name, locale);
      appendImport(imports, resource);
      data["resources"].push_back(resource.name);
    }
  }
  splitIntoParts();
}

void SinglePage::splitIntoParts() {
  ListParts parts(*context, locale, "index", file);
  // Sidebar and Overview aside, every import is a placed component.
  if (!parts.needed(data["imports"].size() - 2)) return;
  parts.splitOperations(data, {.groups = ListPartKind::OperationGroups,
                               .betweenGroups = "\n    ",
                               .grouped = ListPartKind::Names,
                               .betweenGrouped = "\n        ",
                               .ungrouped = ListPartKind::Names,
                               .betweenUngrouped = "\n    "});
  // Only an array is split; false stays as it is.
  if (data["resources"].is_array()) {
    // What the page writes between two resources.
    constexpr char const* kResourceSeparator = "\n        ";
    data["resources"] =
        parts.split(std::move(data["resources"]), ListPartKind::Names, kResourceSeparator);
  }
  // Taken last, after every list is split, so all the parts' imports join the page's.
  listParts = parts.takeParts(data["imports"]);
}

}  // namespace corvane::openapi_generator::doc_html
