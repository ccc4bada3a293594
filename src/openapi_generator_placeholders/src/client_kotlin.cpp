/*
 * Makes the Kotlin client placeholder, which prints "Running ClientKotlinPlugin" and writes no
 * file.
 */
#include "corvane/openapi_generator_placeholders/client_kotlin.h"

namespace corvane::openapi_generator::client_kotlin {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ClientKotlinPlugin") {}

}  // namespace corvane::openapi_generator::client_kotlin
