/*
 * Renders the changelog page: the site's frame, titled "Changelog", for the part's locale.
 */
#include "changelog_page.h"

#include <nlohmann/json.hpp>

#include "corvane/openapi_generator_doc_html/resources.h"
#include "page_frame.h"

namespace corvane::openapi_generator::doc_html {

ChangelogPage::ChangelogPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                             Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::changelog_page);
}

ChangelogPage::~ChangelogPage() = default;

void ChangelogPage::collectData() {
  // setPageFrame gets the URL of the changelog page in any other locale through this function.
  auto const url = [this](Locale const& other) {
    return context->pageNavigationUrl("changelog", other);
  };
  setPageFrame(*context, data, "Changelog", locale, url);
}

}  // namespace corvane::openapi_generator::doc_html
