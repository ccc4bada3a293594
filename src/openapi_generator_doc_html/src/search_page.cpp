/*
 * Builds the search page's data: the page frame, and one entry per operation with its upper-case
 * method, path, link and translated summary. It also gathers the distinct methods in use for the
 * form. When ListParts calls for a split, the entries move into part files whose imports join the
 * page's imports.
 */
#include "search_page.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "corvane/foundation/strings.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "list_parts.h"
#include "page_frame.h"

namespace corvane::openapi_generator::doc_html {

SearchPage::SearchPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                       Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::search_page);
}

SearchPage::~SearchPage() = default;

void SearchPage::collectData() {
  auto const url = [this](Locale const& other) {
    return context->pageNavigationUrl("search", other);
  };
  setPageFrame(*context, data, "Search", locale, url);
  data["operations"] = nlohmann::json::array();
  // A std::set keeps the methods sorted and each one once, whatever order the operations come in.
  std::set<std::string> methods;
  for (openapi::OperationInfo const& info : openapi::OperationIterator(context->openapi())) {
    std::string method = asciiToUpper(openapi::operationMethodToString(info.method));
    auto const summary =
        context->translate(locale, info.operation, "summary", info.operation->summary());
    // An operation without a summary gets an empty text here.
    data["operations"].push_back({{"method", method},
                                  {"url", info.path},
                                  {"href", context->operationNavigationUrl(info, locale)},
                                  {"summary", summary.value_or("")}});
    methods.insert(std::move(method));
  }
  data["httpMethods"] = methods;
  ListParts parts(*context, locale, "search", file);
  // When no split is needed, the entries stay in the page itself.
  if (!parts.needed(data["operations"].size())) return;
  // What the page writes between two entries.
  constexpr char const* kEntrySeparator = "\n        \n        ";
  data["operations"] =
      parts.split(std::move(data["operations"]), ListPartKind::SearchEntries, kEntrySeparator);
  listParts = parts.takeParts(data["imports"]);
}

}  // namespace corvane::openapi_generator::doc_html
