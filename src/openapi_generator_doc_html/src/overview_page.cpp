/*
 * Builds a locale's start page. The constructor compiles the page's template. collectData fills
 * the shared page frame and then adds the overview component's import after the sidebar's, so the
 * rendered page imports both.
 */
#include "overview_page.h"

#include <nlohmann/json.hpp>

#include "corvane/openapi_generator_doc_html/resources.h"
#include "page_frame.h"

namespace corvane::openapi_generator::doc_html {

OverviewPage::OverviewPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                           Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::overview_page);
}

OverviewPage::~OverviewPage() = default;

void OverviewPage::collectData() {
  // The locale selector links to the "index" page of each other locale.
  auto const url = [this](Locale const& other) {
    return context->pageNavigationUrl("index", other);
  };
  setPageFrame(*context, data, "Overview", locale, url);
  appendImport(data["imports"], context->componentImport("Overview", locale));
}

}  // namespace corvane::openapi_generator::doc_html
