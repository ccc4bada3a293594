/*
 * Fills the package.json template with the configured package name and version. The part is built
 * with no locale, so the site has one package file for all of its locales.
 */
#include "package_json.h"

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/resources.h"

namespace corvane::openapi_generator::doc_html {

PackageJson::PackageJson(Context* siteContext, code_morph::astro::SourceFile* sourceFile)
    : Part(siteContext, sourceFile, std::nullopt) {
  tmpl = context->compileTemplate(resources::package_json);
}

PackageJson::~PackageJson() = default;

void PackageJson::collectData() {
  data["name"] = context->configuration().packageName();
  data["version"] = context->configuration().packageVersion();
}

}  // namespace corvane::openapi_generator::doc_html
