/*
 * Compares two query parameters inside compareOnce. It covers required, allowEmptyValue, style and
 * allowReserved, then the properties shared by all locations through ParameterDiff::process, so
 * the query-specific changes come first.
 */
#include "diffs/query_parameter_diff.h"

#include "corvane/openapi/query_parameter.h"
#include "diffs/compare.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::QueryParameter;

QueryParameterDiff::~QueryParameterDiff() = default;

void QueryParameterDiff::process(QueryParameter const* source, QueryParameter const* dest,
                                 Context& context) {
  compareOnce(context, source, dest, [&] {
    // Unlike path parameters, a query parameter's required flag can differ between versions, so it
    // is compared here.
    diffs::compareFlag(context, ConfigKey::parameter_required, source, dest,
                       [](QueryParameter const& parameter) { return parameter.required(); });
    diffs::compareFlag(context, ConfigKey::parameter_allowEmptyValue, source, dest,
                       [](QueryParameter const& parameter) { return parameter.allowEmptyValue(); });
    diffs::compareProperty(context, ConfigKey::parameter_style, source, dest,
                           [](QueryParameter const& parameter) {
                             // The style is compared as the string produced for the query style
                             // enum.
                             return openapi::queryParameterStyleToString(parameter.style());
                           });
    diffs::compareFlag(context, ConfigKey::parameter_allowReserved, source, dest,
                       [](QueryParameter const& parameter) { return parameter.allowReserved(); });
    // The shared properties come last, inside the same compareOnce block.
    ParameterDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
