/*
 * Compares two http security schemes: records the self change, then the scheme and bearerFormat,
 * then hands off to SecuritySchemeDiff for the fields all scheme kinds share.
 */
#include "diffs/http_security_scheme_diff.h"

#include "corvane/openapi/http_security_scheme.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::HTTPSecurityScheme;

HTTPSecuritySchemeDiff::~HTTPSecuritySchemeDiff() = default;

// The scheme compares by its registry spelling, so "bearer" and "Bearer" read alike.
void HTTPSecuritySchemeDiff::process(HTTPSecurityScheme const* source,
                                     HTTPSecurityScheme const* dest, Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::securityScheme_scheme, source, dest,
                         [](HTTPSecurityScheme const& scheme) {
                           // scheme() is converted to its string form before comparing, so
                           // compareProperty sees strings rather than the enumeration value.
                           return openapi::httpSchemeSchemeToString(scheme.scheme());
                         });
  diffs::compareProperty(context, ConfigKey::securityScheme_bearerFormat, source, dest,
                         [](HTTPSecurityScheme const& scheme) { return scheme.bearerFormat(); });
  SecuritySchemeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
