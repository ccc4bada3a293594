/*
 * Makes the MSW mock placeholder, which prints "Running MockMSW plugin" and writes no file.
 */
#include "corvane/openapi_generator_placeholders/mock_msw.h"

namespace corvane::openapi_generator::mock_msw {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running MockMSW plugin") {}

}  // namespace corvane::openapi_generator::mock_msw
