/*
 * Fills the data of the page that lists the operations declaring no tag. It sets the page start
 * with its per-locale URLs first, then adds one entry per such operation, then splits the list
 * into parts through splitOperationList. The template is compiled once in the constructor;
 * collectData only fills data, locale and listParts.
 */
#include "ungrouped_operations_page.h"

#include <nlohmann/json.hpp>

#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "operation_list_data.h"

namespace corvane::openapi_generator::doc_html {

UngroupedOperationsPage::UngroupedOperationsPage(Context* siteContext,
                                                 code_morph::astro::SourceFile* sourceFile,
                                                 Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::ungrouped_operations_page);
}

void UngroupedOperationsPage::collectData() {
  Context const& site = *context;
  // The URL callback captures site by reference, so it must not be called after this Context is
  // gone.
  startOperationListPage(
      site, "Operations (ungrouped)",
      [&site](Locale const& other) { return site.pageNavigationUrl("operations", other); }, locale,
      data);
  // Starts as an empty array, so data["operations"] is set even when no operation qualifies.
  nlohmann::json operations = nlohmann::json::array();
  for (openapi::OperationInfo const& info : openapi::OperationIterator(context->openapi())) {
    // Tags the document does not declare name no group page, so such operations belong here.
    if (!info.operation->declaredTags().empty()) continue;
    operations.push_back(addOperationImport(site, info, locale, data));
  }
  data["operations"] = std::move(operations);
  // Runs last, after data["operations"] is in place, since the split is given that key and data.
  listParts = splitOperationList(*context, "operations", locale, file, data);
}

}  // namespace corvane::openapi_generator::doc_html
