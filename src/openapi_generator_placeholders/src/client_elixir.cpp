/*
 * Makes the Elixir client placeholder, which prints "Running ClientElixirPlugin" and writes no
 * file.
 */
#include "corvane/openapi_generator_placeholders/client_elixir.h"

namespace corvane::openapi_generator::client_elixir {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ClientElixirPlugin") {}

}  // namespace corvane::openapi_generator::client_elixir
