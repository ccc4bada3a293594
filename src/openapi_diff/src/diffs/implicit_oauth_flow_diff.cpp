/*
 * Compares two implicit OAuth flows: records the self change, compares authorizationUrl, then runs
 * the shared flow comparison.
 */
#include "diffs/implicit_oauth_flow_diff.h"

#include "corvane/openapi/oauth_flow.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

ImplicitOAuthFlowDiff::~ImplicitOAuthFlowDiff() = default;

void ImplicitOAuthFlowDiff::process(openapi::ImplicitOAuthFlow const* source,
                                    openapi::ImplicitOAuthFlow const* dest, Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(
      context, ConfigKey::oauthFlow_authorizationUrl, source, dest,
      [](openapi::ImplicitOAuthFlow const& flow) { return flow.authorizationUrl(); });
  // OAuthFlowDiff records no self change, so the emitSelf call above must stay in this method.
  OAuthFlowDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
