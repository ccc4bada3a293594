/*
 * Compares two authorizationCode OAuth flows. It records the self change first, then the
 * authorization and token URLs, then runs the OAuth flow comparison it builds on.
 */
#include "diffs/authorization_code_oauth_flow_diff.h"

#include "corvane/openapi/oauth_flow.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

AuthorizationCodeOAuthFlowDiff::~AuthorizationCodeOAuthFlowDiff() = default;

void AuthorizationCodeOAuthFlowDiff::process(openapi::AuthorizationCodeOAuthFlow const* source,
                                             openapi::AuthorizationCodeOAuthFlow const* dest,
                                             Context& context) {
  context.emitSelf(source, dest);
  // With only a destination the URL is an addition, and with only a source it is a removal placed
  // on the source. With both, any modification is placed on the destination.
  diffs::compareProperty(
      context, ConfigKey::oauthFlow_authorizationUrl, source, dest,
      [](openapi::AuthorizationCodeOAuthFlow const& flow) { return flow.authorizationUrl(); });
  diffs::compareProperty(
      context, ConfigKey::oauthFlow_tokenUrl, source, dest,
      [](openapi::AuthorizationCodeOAuthFlow const& flow) { return flow.tokenUrl(); });
  OAuthFlowDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
