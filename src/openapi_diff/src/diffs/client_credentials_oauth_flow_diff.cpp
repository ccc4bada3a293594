/*
 * Compares two clientCredentials OAuth flows: the self change, then the token URL, then the OAuth
 * flow comparison it builds on, in that order.
 */
#include "diffs/client_credentials_oauth_flow_diff.h"

#include "corvane/openapi/oauth_flow.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

ClientCredentialsOAuthFlowDiff::~ClientCredentialsOAuthFlowDiff() = default;

void ClientCredentialsOAuthFlowDiff::process(openapi::ClientCredentialsOAuthFlow const* source,
                                             openapi::ClientCredentialsOAuthFlow const* dest,
                                             Context& context) {
  // This must come first, because the self change has to lead the open scope.
  context.emitSelf(source, dest);
  diffs::compareProperty(
      context, ConfigKey::oauthFlow_tokenUrl, source, dest,
      [](openapi::ClientCredentialsOAuthFlow const& flow) { return flow.tokenUrl(); });
  OAuthFlowDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
