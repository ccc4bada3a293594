/*
 * Builds the part for "src/app.ts", compiling its fixed template once, at construction, through
 * the shared context's environment.
 */
#include "app_object.h"

#include "context.h"
#include "resources.h"

namespace corvane::openapi_generator::server_express {

AppObject::AppObject(Context* context, code_morph::typescript::SourceFile* file)
    : Part(context, file) {
  template_ = context->compileTemplate(resources::app_object);
}

AppObject::~AppObject() = default;

}  // namespace corvane::openapi_generator::server_express
