/*
 * Makes the C# server placeholder, which prints "Running ServerCSharpPlugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/server_csharp.h"

namespace corvane::openapi_generator::server_csharp {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerCSharpPlugin") {}

}  // namespace corvane::openapi_generator::server_csharp
