/*
 * Compiles the locale-routing root page template once through the context's cache and passes no
 * locale to Part. The page adds no data of its own.
 */
#include "multi_locale_index_page.h"

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/resources.h"

namespace corvane::openapi_generator::doc_html {

MultiLocaleIndexPage::MultiLocaleIndexPage(Context* siteContext,
                                           code_morph::astro::SourceFile* sourceFile)
    : Part(siteContext, sourceFile, std::nullopt) {
  tmpl = context->compileTemplate(resources::multi_locale_index_page);
}

MultiLocaleIndexPage::~MultiLocaleIndexPage() = default;

}  // namespace corvane::openapi_generator::doc_html
