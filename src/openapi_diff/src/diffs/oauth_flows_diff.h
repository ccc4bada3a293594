#pragma once

// Compares two OAuthFlows objects: one scope per flow kind (oauthFlows.authorizationCode,
// clientCredentials, implicit, password).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class OAuthFlows;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class OAuthFlowsDiff final : public NodeDiff {
 public:
  explicit OAuthFlowsDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~OAuthFlowsDiff() override;

  void process(openapi::OAuthFlows const* source, openapi::OAuthFlows const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
