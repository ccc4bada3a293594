/*
 * Supplies the package.json template with the package name and version from the configuration,
 * which configureSelf set before the parts were built.
 */
#include "package_json.h"

#include "context.h"
#include "resources.h"

namespace corvane::openapi_generator::server_express {

PackageJson::PackageJson(Context* context, code_morph::typescript::SourceFile* file)
    : Part(context, file) {
  template_ = context->compileTemplate(resources::package_json);
}

PackageJson::~PackageJson() = default;

void PackageJson::collectData() {
  Configuration const& configuration = context_->configuration();
  // The template passes both through toJsonLiteral, so quotes or control bytes in them still give
  // valid JSON.
  data_["name"] = configuration.packageName();
  data_["version"] = configuration.packageVersion();
}

}  // namespace corvane::openapi_generator::server_express
