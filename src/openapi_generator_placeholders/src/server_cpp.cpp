/*
 * Makes the C++ server placeholder, which prints "Running ServerCPPPlugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/server_cpp.h"

namespace corvane::openapi_generator::server_cpp {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerCPPPlugin") {}

}  // namespace corvane::openapi_generator::server_cpp
