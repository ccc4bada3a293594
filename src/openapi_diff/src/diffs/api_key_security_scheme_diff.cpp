/*
 * Compares two apiKey security schemes. It records the pair's own change, then the name and the
 * location (compared as its text form) through compareProperty. It then hands the pair to the
 * security-scheme comparison it builds on.
 */
#include "diffs/api_key_security_scheme_diff.h"

#include "corvane/openapi/api_key_security_scheme.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::ApiKeySecurityScheme;

ApiKeySecuritySchemeDiff::~ApiKeySecuritySchemeDiff() = default;

void ApiKeySecuritySchemeDiff::process(ApiKeySecurityScheme const* source,
                                       ApiKeySecurityScheme const* dest, Context& context) {
  // The self change must lead the open scope, so it comes before every property and before the
  // base comparison.
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::securityScheme_name, source, dest,
                         [](ApiKeySecurityScheme const& scheme) { return scheme.name(); });
  diffs::compareProperty(context, ConfigKey::securityScheme_in, source, dest,
                         [](ApiKeySecurityScheme const& scheme) {
                           return openapi::apiKeySchemeLocationToString(scheme.location());
                         });
  SecuritySchemeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
