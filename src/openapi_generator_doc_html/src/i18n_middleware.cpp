/*
 * Fills the middleware template, compiled once through the context's cache, with the configured
 * default locale as its only data. The key is left out when there is no default locale.
 */
#include "i18n_middleware.h"

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/resources.h"

namespace corvane::openapi_generator::doc_html {

I18nMiddleware::I18nMiddleware(Context* siteContext, code_morph::astro::SourceFile* sourceFile)
    : Part(siteContext, sourceFile, std::nullopt) {
  tmpl = context->compileTemplate(resources::i18n_middleware);
}

I18nMiddleware::~I18nMiddleware() = default;

void I18nMiddleware::collectData() {
  // configuration() also drops the context's cached template data.
  if (auto const& defaultLocale = context->configuration().defaultLocale()) {
    data["defaultLocale"] = *defaultLocale;
  }
}

}  // namespace corvane::openapi_generator::doc_html
