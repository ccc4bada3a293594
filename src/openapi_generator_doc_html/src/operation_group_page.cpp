/*
 * Builds the page of one tag. The page attributes and sidebar import come first, then one import
 * and one name for each operation carrying the tag, in OperationIterator order. When the list is
 * too long for one file, splitOperationList moves the names into part components, which are kept
 * in listParts.
 */
#include "operation_group_page.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "operation_list_data.h"

namespace corvane::openapi_generator::doc_html {

OperationGroupPage::OperationGroupPage(Context* siteContext, openapi::Tag const* tag,
                                       code_morph::astro::SourceFile* sourceFile,
                                       Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale), tag_(tag) {
  tmpl = context->compileTemplate(resources::operation_group_page);
}

void OperationGroupPage::collectData() {
  Context const& site = *context;
  openapi::Tag const* tag = tag_;
  startOperationListPage(
      site, fmt::format("Operations {}", tag->name()),
      [&site, tag](Locale const& other) { return site.operationGroupNavigationUrl(tag, other); },
      locale, data);
  nlohmann::json operations = nlohmann::json::array();
  for (openapi::OperationInfo const& info : openapi::OperationIterator(context->openapi())) {
    // An operation with several tags appears on each of their pages.
    if (info.operation->hasTag(tag))
      operations.push_back(addOperationImport(site, info, locale, data));
  }
  data["operations"] = std::move(operations);
  // Part files are named under "groups/" followed by the tag's operation group name.
  listParts =
      splitOperationList(*context, "groups/" + site.operationGroupName(tag), locale, file, data);
}

}  // namespace corvane::openapi_generator::doc_html
