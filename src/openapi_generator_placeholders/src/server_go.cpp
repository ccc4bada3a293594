/*
 * Makes the Go server placeholder, which prints "Running ServerGoPlugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/server_go.h"

namespace corvane::openapi_generator::server_go {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerGoPlugin") {}

}  // namespace corvane::openapi_generator::server_go
