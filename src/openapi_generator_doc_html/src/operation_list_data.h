#pragma once

// What the pages that place operation components share: the page attributes, the locale selector
// and the sidebar import first, then one import per placed operation component.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

// Sets "html" for the title, "localeSelectorData" when the site has a selector (the page's URL in
// each locale from `url`), and "imports" to the sidebar alone.
void startOperationListPage(Context const& context, std::string const& title,
                            Context::UrlFunc const& url, Locale const& locale,
                            nlohmann::json& data);
// Appends the import of the operation's component to "imports" and answers its name.
std::string addOperationImport(Context const& context, openapi::OperationInfo const& info,
                               Locale const& locale, nlohmann::json& data);
// Lists the page's operation names ("operations", each placed on a line of its own between blank
// lines) through part components when there are too many for one file; returns the parts. `page`
// is the page's name among the locale's pages.
std::vector<ListPart> splitOperationList(Context& context, std::string const& page,
                                         Locale const& locale,
                                         code_morph::astro::SourceFile* pageFile,
                                         nlohmann::json& data);

}  // namespace corvane::openapi_generator::doc_html
