/*
 * Declares the comparer for password OAuth flows as a final subclass of OAuthFlowDiff, whose
 * process takes the concrete flow type so that tokenUrl can be read.
 */
#pragma once

// Compares two password flows: oauthFlow.tokenUrl.

#include "diffs/oauth_flow_diff.h"

namespace corvane::openapi {
// A forward declaration is enough here, because only pointers to the flow appear in this header.
class PasswordOAuthFlow;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class PasswordOAuthFlowDiff final : public OAuthFlowDiff {
 public:
  // The parent is passed up unchanged, so the node tree is built by the base classes.
  explicit PasswordOAuthFlowDiff(NodeDiff* parent) : OAuthFlowDiff(parent) {}
  ~PasswordOAuthFlowDiff() override;

  // Declaring process here hides every OAuthFlowDiff::process overload for callers that use this
  // type. The .cpp reaches the base version by its qualified name.
  void process(openapi::PasswordOAuthFlow const* source, openapi::PasswordOAuthFlow const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
