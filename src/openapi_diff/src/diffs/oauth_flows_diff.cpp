/*
 * Compares two OAuthFlows containers: records the self change, compares each of the four flow
 * kinds in the scope of its key in a fixed order, then compares the extensions.
 */
#include "diffs/oauth_flows_diff.h"

#include "context.h"
#include "corvane/openapi/oauth_flow.h"
#include "corvane/openapi/oauth_flows.h"
#include "diffs/authorization_code_oauth_flow_diff.h"
#include "diffs/client_credentials_oauth_flow_diff.h"
#include "diffs/implicit_oauth_flow_diff.h"
#include "diffs/password_oauth_flow_diff.h"

namespace corvane::openapi_diff {

using openapi::OAuthFlows;

OAuthFlowsDiff::~OAuthFlowsDiff() = default;

void OAuthFlowsDiff::process(OAuthFlows const* source, OAuthFlows const* dest, Context& context) {
  context.emitSelf(source, dest);
  // One flow of each kind, each in the scope of its key.
  auto const flow = [](OAuthFlows const* flows, auto member) {
    return flows != nullptr ? (flows->*member)() : nullptr;
  };
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::oauthFlows_authorizationCode);
    using Get = openapi::AuthorizationCodeOAuthFlow const* (OAuthFlows::*)() const;
    Get const get = &OAuthFlows::authorizationCode;
    // Each child comparer is built here with this as its parent and is destroyed at the end of the
    // statement, while the scope guard lasts until the end of the block.
    AuthorizationCodeOAuthFlowDiff(this).process(flow(source, get), flow(dest, get), context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::oauthFlows_clientCredentials);
    using Get = openapi::ClientCredentialsOAuthFlow const* (OAuthFlows::*)() const;
    Get const get = &OAuthFlows::clientCredentials;
    ClientCredentialsOAuthFlowDiff(this).process(flow(source, get), flow(dest, get), context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::oauthFlows_implicit);
    using Get = openapi::ImplicitOAuthFlow const* (OAuthFlows::*)() const;
    Get const get = &OAuthFlows::implicit;
    ImplicitOAuthFlowDiff(this).process(flow(source, get), flow(dest, get), context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::oauthFlows_password);
    using Get = openapi::PasswordOAuthFlow const* (OAuthFlows::*)() const;
    Get const get = &OAuthFlows::password;
    PasswordOAuthFlowDiff(this).process(flow(source, get), flow(dest, get), context);
  }
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
