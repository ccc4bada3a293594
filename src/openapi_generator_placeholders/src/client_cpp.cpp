/*
 * Gives the placeholder base the line "Running ClientCPPPlugin", printed when run; nothing is
 * generated.
 */
#include "corvane/openapi_generator_placeholders/client_cpp.h"

namespace corvane::openapi_generator::client_cpp {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running ClientCPPPlugin") {}

}  // namespace corvane::openapi_generator::client_cpp
