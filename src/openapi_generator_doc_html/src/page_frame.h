#pragma once

// The data every page of the site starts with: its html attributes, the locale selector when the
// site has several locales, and the import of the locale's sidebar.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "corvane/openapi_generator_doc_html/context.h"

namespace corvane::openapi_generator::doc_html {

// Appends {"name", "path"} of the import to the array.
void appendImport(nlohmann::json& imports, ComponentImport const& import);

// Sets "html", "localeSelectorData" (only with a selector) and "imports" holding the sidebar.
// `url` gives this same page in another locale.
void setPageFrame(Context const& context, nlohmann::json& data, std::string const& title,
                  Locale const& locale, Context::UrlFunc const& url);

}  // namespace corvane::openapi_generator::doc_html
