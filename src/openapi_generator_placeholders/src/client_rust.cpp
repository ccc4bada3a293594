/*
 * Makes the Rust client placeholder, which prints "Running ClientRustPlugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/client_rust.h"

namespace corvane::openapi_generator::client_rust {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ClientRustPlugin") {}

}  // namespace corvane::openapi_generator::client_rust
