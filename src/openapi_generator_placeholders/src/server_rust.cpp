/*
 * Makes the Rust server placeholder, which prints "Running ServerRustPlugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/server_rust.h"

namespace corvane::openapi_generator::server_rust {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerRustPlugin") {}

}  // namespace corvane::openapi_generator::server_rust
