/*
 * Compares two openIdConnect schemes: records the self change, compares openIdConnectUrl through
 * compareProperty, then compares the fields every scheme shares.
 */
#include "diffs/open_id_connect_security_scheme_diff.h"

#include "corvane/openapi/security_scheme.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::OpenIdConnectSecurityScheme;

OpenIDConnectSecuritySchemeDiff::~OpenIDConnectSecuritySchemeDiff() = default;

void OpenIDConnectSecuritySchemeDiff::process(OpenIdConnectSecurityScheme const* source,
                                              OpenIdConnectSecurityScheme const* dest,
                                              Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(
      context, ConfigKey::securityScheme_openIdConnectUrl, source, dest,
      [](OpenIdConnectSecurityScheme const& scheme) { return scheme.openIdConnectUrl(); });
  // SecuritySchemeDiff::process is called by its qualified name because this class's process hides
  // it.
  SecuritySchemeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
