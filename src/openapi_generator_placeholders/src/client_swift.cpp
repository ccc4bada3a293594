/*
 * Makes the Swift client placeholder, which prints "Running ClientSwiftPlugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/client_swift.h"

namespace corvane::openapi_generator::client_swift {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ClientSwiftPlugin") {}

}  // namespace corvane::openapi_generator::client_swift
