/*
 * Compares what all OAuth flow kinds share: refreshUrl, then the scopes map in three passes for
 * added, removed and changed descriptions, then the extensions. It records no self change of its
 * own.
 */
#include "diffs/oauth_flow_diff.h"

#include "corvane/openapi/oauth_flow.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::OAuthFlow;

OAuthFlowDiff::~OAuthFlowDiff() = default;

void OAuthFlowDiff::process(OAuthFlow const* source, OAuthFlow const* dest, Context& context) {
  // One key serves the outer scope, every named inner scope and every change emitted for the
  // scopes map.
  constexpr ConfigKey key = ConfigKey::oauthFlow_scopes;
  diffs::compareProperty(context, ConfigKey::oauthFlow_refreshUrl, source, dest,
                         [](OAuthFlow const& flow) { return flow.refreshUrl(); });
  {
    // Only OAuth scopes that differ enter a named scope; an added or removed one with an empty
    // description records nothing there.
    auto const outer = context.enterScope(source, dest, key);
    // Example: source {read: "Read", write: "Write"} and dest {read: "Read all", admin: "Admin"}
    // add admin here, remove write in the next pass and modify read in the last. With source null,
    // every dest scope is an addition.
    if (dest != nullptr) {
      for (auto const& [name, description] : dest->scopes()) {
        if (source != nullptr && source->hasScope(name)) continue;
        auto const guard = context.enterScope(source, dest, key, name);
        context.maybeEmitPropertyAdd(key, dest, description);
      }
    }
    if (source != nullptr) {
      for (auto const& [name, description] : source->scopes()) {
        if (dest != nullptr && dest->hasScope(name)) continue;
        auto const guard = context.enterScope(source, dest, key, name);
        context.maybeEmitPropertyRemove(key, source, description);
      }
    }
    if (source != nullptr && dest != nullptr) {
      for (auto const& [name, description] : dest->scopes()) {
        auto const old = source->scopes().find(name);
        if (old == source->scopes().end() || old->second == description) continue;
        auto const guard = context.enterScope(source, dest, key, name);
        context.maybeEmitPropertyModify(key, dest, old->second, description);
      }
    }
  }
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
