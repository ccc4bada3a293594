/*
 * Compiles the module index template, which re-exports includeMe from the module's routes file; it
 * adds no data of its own.
 */
#include "module_index.h"

#include "context.h"
#include "resources.h"

namespace corvane::openapi_generator::server_express {

ModuleIndex::ModuleIndex(Context* context, code_morph::typescript::SourceFile* file)
    : Part(context, file) {
  template_ = context->compileTemplate(resources::module_index);
}

ModuleIndex::~ModuleIndex() = default;

}  // namespace corvane::openapi_generator::server_express
