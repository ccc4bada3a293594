/*
 * Compares two header parameters inside a compareOnce callback: first the required flag under
 * parameter.required, then the properties every parameter kind shares.
 */
#include "diffs/header_parameter_diff.h"

#include "corvane/openapi/header_parameter.h"
#include "diffs/compare.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::HeaderParameter;

HeaderParameterDiff::~HeaderParameterDiff() = default;

void HeaderParameterDiff::process(HeaderParameter const* source, HeaderParameter const* dest,
                                  Context& context) {
  compareOnce(context, source, dest, [&] {
    diffs::compareFlag(context, ConfigKey::parameter_required, source, dest,
                       [](HeaderParameter const& parameter) { return parameter.required(); });
    // The shared comparison runs inside the same callback, so the one compareOnce call covers it
    // too.
    ParameterDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
