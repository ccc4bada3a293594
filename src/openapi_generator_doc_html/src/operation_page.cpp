/*
 * Builds a page devoted to one operation. It sets the page attributes titled from the operation,
 * the locale selector pointing at this operation in other locales, the sidebar import and the
 * operation component's import, whose name the template places.
 */
#include "operation_page.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "corvane/openapi/operation.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "operation_list_data.h"

namespace corvane::openapi_generator::doc_html {

OperationPage::OperationPage(Context* siteContext, openapi::OperationInfo info,
                             code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale), info_(std::move(info)) {
  tmpl = context->compileTemplate(resources::operation_page);
}

void OperationPage::collectData() {
  openapi::Operation const* operation = info_.operation;
  // Title name: the summary, else the operationId, else empty. A summary "List pets" gives the
  // title "Operation List pets".
  std::string const name = operation->summary()       ? *operation->summary()
                           : operation->operationId() ? *operation->operationId()
                                                      : std::string();
  Context const& site = *context;
  // The lambda captures this reference to the member, so the URL function reads info_ when the
  // selector is built.
  openapi::OperationInfo const& info = info_;
  startOperationListPage(
      site, fmt::format("Operation {}", name),
      [&site, &info](Locale const& other) { return site.operationNavigationUrl(info, other); },
      locale, data);
  data["operationName"] = addOperationImport(site, info_, locale, data);
}

}  // namespace corvane::openapi_generator::doc_html
