/*
 * Compares two oauth2 schemes: records the self change, compares their flows objects in the
 * securityScheme.flows scope, then compares the shared scheme fields.
 */
#include "diffs/oauth2_security_scheme_diff.h"

#include "context.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/oauth_flows.h"
#include "diffs/oauth_flows_diff.h"

namespace corvane::openapi_diff {

using openapi::OAuth2SecurityScheme;

OAuth2SecuritySchemeDiff::~OAuth2SecuritySchemeDiff() = default;

void OAuth2SecuritySchemeDiff::process(OAuth2SecurityScheme const* source,
                                       OAuth2SecurityScheme const* dest, Context& context) {
  context.emitSelf(source, dest);
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::securityScheme_flows);
    // flows() is read only from sides that are present, so OAuthFlowsDiff gets null for a missing
    // side and runs inside the open flows scope.
    OAuthFlowsDiff(this).process(source != nullptr ? source->flows() : nullptr,
                                 dest != nullptr ? dest->flows() : nullptr, context);
  }
  SecuritySchemeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
