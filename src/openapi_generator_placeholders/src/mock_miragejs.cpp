/*
 * Makes the MirageJS mock placeholder, which prints "Running MockMirageJS plugin" and writes no
 * file.
 */
#include "corvane/openapi_generator_placeholders/mock_miragejs.h"

namespace corvane::openapi_generator::mock_miragejs {

Plugin::Plugin(Context& generatorContext)
    : PlaceholderPlugin(generatorContext, "Running MockMirageJS plugin") {}

}  // namespace corvane::openapi_generator::mock_miragejs
