/*
 * Makes the PHP server placeholder, which prints "Running ServerPHPPlugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/server_php.h"

namespace corvane::openapi_generator::server_php {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ServerPHPPlugin") {}

}  // namespace corvane::openapi_generator::server_php
