/*
 * Diffs two cookie parameters. Everything runs inside compareOnce's callback: the required flag is
 * compared first, then the shared parameter properties through ParameterDiff.
 */
#include "diffs/cookie_parameter_diff.h"

#include "corvane/openapi/cookie_parameter.h"
#include "diffs/compare.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::CookieParameter;

CookieParameterDiff::~CookieParameterDiff() = default;

void CookieParameterDiff::process(CookieParameter const* source, CookieParameter const* dest,
                                  Context& context) {
  compareOnce(context, source, dest, [&] {
    diffs::compareFlag(context, ConfigKey::parameter_required, source, dest,
                       [](CookieParameter const& parameter) { return parameter.required(); });
    // Comes after the required flag, so the flag's change is recorded before the properties that
    // all parameter kinds share.
    ParameterDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
