#include "diffs/security_requirement_diff.h"

#include <string>
#include <vector>

#include "context.h"
#include "corvane/openapi/security_requirement.h"

namespace corvane::openapi_diff {

using openapi::SecurityRequirement;

namespace {

// True when the scopes listed for `name` differ between the two requirements.
bool scopesDiffer(SecurityRequirement const& source, std::string const& name,
                  std::vector<std::string> const& destScopes) {
  if (source.itemScopeCount(name) != destScopes.size()) return true;
  for (std::string const& scope : destScopes)
    if (!source.hasItem(name, scope)) return true;
  return false;
}

}  // namespace

SecurityRequirementDiff::~SecurityRequirementDiff() = default;

// Each scheme change is the first record of a fresh scope, so the item rules of the key judge it.
// The changes name no scheme.
void SecurityRequirementDiff::process(SecurityRequirement const* source,
                                      SecurityRequirement const* dest, Context& context) {
  constexpr ConfigKey key = ConfigKey::securityRequirement;
  context.emitSelf(source, dest);
  auto const outer = context.enterScope(source, dest, key);
  if (dest != nullptr) {
    for (auto const& [name, scopes] : dest->items()) {
      if (source != nullptr && source->hasItem(name)) continue;
      auto const guard = context.enterScope(source, dest, key);
      context.maybeEmitPropertyAdd(key, dest, true, false);
    }
  }
  if (source != nullptr) {
    for (auto const& [name, scopes] : source->items()) {
      if (dest != nullptr && dest->hasItem(name)) continue;
      auto const guard = context.enterScope(source, dest, key);
      context.maybeEmitPropertyRemove(key, dest, true, false);
    }
  }
  if (source != nullptr && dest != nullptr) {
    for (auto const& [name, scopes] : dest->items()) {
      if (!source->hasItem(name) || !scopesDiffer(*source, name, scopes)) continue;
      auto const guard = context.enterScope(source, dest, key);
      context.maybeEmitPropertyModify(key, dest, true, false);
    }
  }
}

}  // namespace corvane::openapi_diff
