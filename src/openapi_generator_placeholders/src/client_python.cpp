/*
 * Makes the Python client placeholder, which prints "Running ClientPythonPluin" and writes no
 * file.
 */
#include "corvane/openapi_generator_placeholders/client_python.h"

namespace corvane::openapi_generator::client_python {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ClientPythonPluin") {}

}  // namespace corvane::openapi_generator::client_python
