/*
 * Helpers shared by the pages that list operation components. startOperationListPage must run
 * first, as it resets "imports" to the sidebar alone. addOperationImport then appends each
 * operation's component import and returns the name the page lists. splitOperationList counts
 * "operations" and, when that is too many for one file, replaces it with the split list and
 * returns the parts.
 */
#include "operation_list_data.h"

#include <nlohmann/json.hpp>

#include "list_parts.h"

namespace corvane::openapi_generator::doc_html {

namespace {

void appendImport(ComponentImport const& component, nlohmann::json& data) {
  data["imports"].push_back(nlohmann::json{{"name", component.name}, {"path", component.path}});
}

}  // namespace

void startOperationListPage(Context const& context, std::string const& title,
                            Context::UrlFunc const& url, Locale const& locale,
                            nlohmann::json& data) {
  data["html"] = context.htmlData(title, locale);
  if (auto selector = context.generateLocaleSelectorData(url, locale)) {
    data["localeSelectorData"] = *selector;
  }
  data["imports"] = nlohmann::json::array();
  // The sidebar is always the first import, which the index page's count relies on.
  appendImport(context.componentImport("Sidebar", locale), data);
}

std::string addOperationImport(Context const& context, openapi::OperationInfo const& info,
                               Locale const& locale, nlohmann::json& data) {
  ComponentImport const component = context.operationComponentImport(info, locale);
  appendImport(component, data);
  // The returned name is what the page places; the import makes it resolvable.
  return component.name;
}

std::vector<ListPart> splitOperationList(Context& context, std::string const& page,
                                         Locale const& locale,
                                         code_morph::astro::SourceFile* pageFile,
                                         nlohmann::json& data) {
  ListParts parts(context, locale, page, pageFile);
  // Returns no parts and leaves "operations" untouched when one file is enough.
  if (!parts.needed(data["operations"].size())) return {};
  data["operations"] =
      parts.split(std::move(data["operations"]), ListPartKind::Names, "\n    \n    ");
  return parts.takeParts(data["imports"]);
}

}  // namespace corvane::openapi_generator::doc_html
