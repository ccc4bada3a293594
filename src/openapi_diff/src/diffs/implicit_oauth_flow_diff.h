/*
 * Declares the final comparer for implicit OAuth flows, built on OAuthFlowDiff.
 */
#pragma once

// Compares two implicit flows: oauthFlow.authorizationUrl.

#include "diffs/oauth_flow_diff.h"

namespace corvane::openapi {
class ImplicitOAuthFlow;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ImplicitOAuthFlowDiff final : public OAuthFlowDiff {
 public:
  explicit ImplicitOAuthFlowDiff(NodeDiff* parent) : OAuthFlowDiff(parent) {}
  ~ImplicitOAuthFlowDiff() override;

  // This hides OAuthFlowDiff::process by name rather than overriding it, so the definition reaches
  // the base version by a qualified call.
  void process(openapi::ImplicitOAuthFlow const* source, openapi::ImplicitOAuthFlow const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
