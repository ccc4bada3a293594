/*
 * Makes the Rails server placeholder, which prints "Running ServerRailsPlugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/server_rails.h"

namespace corvane::openapi_generator::server_rails {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerRailsPlugin") {}

}  // namespace corvane::openapi_generator::server_rails
