/*
 * Declares the comparer for authorizationCode OAuth flows, built on OAuthFlowDiff and made under a
 * parent comparer.
 */
#pragma once

// Compares two authorizationCode flows: oauthFlow.authorizationUrl, oauthFlow.tokenUrl.

#include "diffs/oauth_flow_diff.h"

namespace corvane::openapi {
class AuthorizationCodeOAuthFlow;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class AuthorizationCodeOAuthFlowDiff final : public OAuthFlowDiff {
 public:
  explicit AuthorizationCodeOAuthFlowDiff(NodeDiff* parent) : OAuthFlowDiff(parent) {}
  ~AuthorizationCodeOAuthFlowDiff() override;

  // Runs inside a scope its caller opened; either flow may be null when it was added or removed.
  void process(openapi::AuthorizationCodeOAuthFlow const* source,
               openapi::AuthorizationCodeOAuthFlow const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
