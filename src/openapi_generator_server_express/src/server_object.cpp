/*
 * Compiles the server template, which loads .env, listens on PORT or 3000 and closes the server on
 * SIGTERM or SIGINT; it needs no data.
 */
#include "server_object.h"

#include "context.h"
#include "resources.h"

namespace corvane::openapi_generator::server_express {

ServerObject::ServerObject(Context* context, code_morph::typescript::SourceFile* file)
    : Part(context, file) {
  template_ = context->compileTemplate(resources::server_object);
}

ServerObject::~ServerObject() = default;

}  // namespace corvane::openapi_generator::server_express
