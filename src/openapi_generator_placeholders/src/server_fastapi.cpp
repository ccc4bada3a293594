/*
 * Makes the FastAPI server placeholder, which prints "Running ServerFastAPIPlugin" and then writes
 * no file.
 */
#include "corvane/openapi_generator_placeholders/server_fastapi.h"

namespace corvane::openapi_generator::server_fastapi {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerFastAPIPlugin") {}

}  // namespace corvane::openapi_generator::server_fastapi
