/*
 * Makes the Fastify server placeholder, which prints "Running ServerFastifyPlugin" and then writes
 * no file.
 */
#include "corvane/openapi_generator_placeholders/server_fastify.h"

namespace corvane::openapi_generator::server_fastify {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerFastifyPlugin") {}

}  // namespace corvane::openapi_generator::server_fastify
