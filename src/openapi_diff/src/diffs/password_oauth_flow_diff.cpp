/*
 * Compares two password OAuth flows. It emits the flow's own change first, then compares tokenUrl,
 * then runs the inherited OAuthFlowDiff pass, so output is ordered self, tokenUrl, then whatever
 * the base class compares.
 */
#include "diffs/password_oauth_flow_diff.h"

#include "corvane/openapi/oauth_flow.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

PasswordOAuthFlowDiff::~PasswordOAuthFlowDiff() = default;

void PasswordOAuthFlowDiff::process(openapi::PasswordOAuthFlow const* source,
                                    openapi::PasswordOAuthFlow const* dest, Context& context) {
  // Emitting self before any property puts the flow's own change ahead of its property changes.
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::oauthFlow_tokenUrl, source, dest,
                         [](openapi::PasswordOAuthFlow const& flow) { return flow.tokenUrl(); });
  // The qualified call is needed because this class's process hides the base overload of the same
  // name.
  OAuthFlowDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
