/*
 * Declares the comparer for clientCredentials OAuth flows, built on OAuthFlowDiff and made under a
 * parent comparer.
 */
#pragma once

// Compares two clientCredentials flows: oauthFlow.tokenUrl.

#include "diffs/oauth_flow_diff.h"

namespace corvane::openapi {
class ClientCredentialsOAuthFlow;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ClientCredentialsOAuthFlowDiff final : public OAuthFlowDiff {
 public:
  explicit ClientCredentialsOAuthFlowDiff(NodeDiff* parent) : OAuthFlowDiff(parent) {}
  ~ClientCredentialsOAuthFlowDiff() override;

  // Runs within a scope its caller opened; a null side means the flow was added or removed.
  void process(openapi::ClientCredentialsOAuthFlow const* source,
               openapi::ClientCredentialsOAuthFlow const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
