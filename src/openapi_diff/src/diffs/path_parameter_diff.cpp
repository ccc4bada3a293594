/*
 * Compares two path parameters inside compareOnce. The style, compared as its string form, comes
 * first, then the properties shared by all locations through ParameterDiff::process.
 */
#include "diffs/path_parameter_diff.h"

#include "corvane/openapi/path_parameter.h"
#include "diffs/compare.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::PathParameter;

PathParameterDiff::~PathParameterDiff() = default;

// A path parameter is always required, so its flag is not compared.
void PathParameterDiff::process(PathParameter const* source, PathParameter const* dest,
                                Context& context) {
  compareOnce(context, source, dest, [&] {
    diffs::compareProperty(context, ConfigKey::parameter_style, source, dest,
                           [](PathParameter const& parameter) {
                             // The style enum is compared as its string name.
                             return openapi::pathParameterStyleToString(parameter.style());
                           });
    // The shared properties run inside the same compareOnce block as the style.
    ParameterDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
