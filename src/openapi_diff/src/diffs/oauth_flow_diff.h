#pragma once

// The part all OAuth flow kinds share: refreshUrl and the OAuth scopes (one named scope per
// scope that differs, under oauthFlow.scopes). No self change; each kind calls it last.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class OAuthFlow;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class OAuthFlowDiff : public NodeDiff {
 public:
  explicit OAuthFlowDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~OAuthFlowDiff() override;

  void process(openapi::OAuthFlow const* source, openapi::OAuthFlow const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
