/*
 * Builds the data that every page starts from. setPageFrame resets "imports" to an array holding
 * only the sidebar, and each page then calls appendImport to add its own components after it.
 */
#include "page_frame.h"

#include <nlohmann/json.hpp>

namespace corvane::openapi_generator::doc_html {

void appendImport(nlohmann::json& imports, ComponentImport const& import) {
  imports.push_back({{"name", import.name}, {"path", import.path}});
}

void setPageFrame(Context const& context, nlohmann::json& data, std::string const& title,
                  Locale const& locale, Context::UrlFunc const& url) {
  data["html"] = context.htmlData(title, locale);
  if (auto selector = context.generateLocaleSelectorData(url, locale)) {
    data["localeSelectorData"] = *selector;
  }
  // The array is assigned, not appended to, so imports already in the data are dropped; pages must
  // append their own imports only after this call.
  data["imports"] = nlohmann::json::array();
  appendImport(data["imports"], context.componentImport("Sidebar", locale));
}

}  // namespace corvane::openapi_generator::doc_html
