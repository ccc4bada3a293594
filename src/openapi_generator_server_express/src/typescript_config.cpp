/*
 * Compiles the fixed tsconfig template. The part collects no data, so rendering writes the
 * template text as it stands.
 */
#include "typescript_config.h"

#include "context.h"
#include "resources.h"

namespace corvane::openapi_generator::server_express {

TypeScriptConfig::TypeScriptConfig(Context* context, code_morph::typescript::SourceFile* file)
    : Part(context, file) {
  template_ = context->compileTemplate(resources::typescript_config);
}

TypeScriptConfig::~TypeScriptConfig() = default;

}  // namespace corvane::openapi_generator::server_express
