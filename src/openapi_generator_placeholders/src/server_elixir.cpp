/*
 * Makes the Elixir server placeholder, which prints "Running ServerElixirPlugin" and writes no
 * file.
 */
#include "corvane/openapi_generator_placeholders/server_elixir.h"

namespace corvane::openapi_generator::server_elixir {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerElixirPlugin") {}

}  // namespace corvane::openapi_generator::server_elixir
