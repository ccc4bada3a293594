/*
 * Diffs two Discriminator objects: it records the discriminator's own change, then propertyName,
 * then the mapping. The mapping pass opens one scope for the whole mapping and a named scope for
 * each entry that differs, then calls the base node comparison.
 */
#include "diffs/discriminator_diff.h"

#include "corvane/openapi/discriminator.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::Discriminator;

DiscriminatorDiff::~DiscriminatorDiff() = default;

void DiscriminatorDiff::process(Discriminator const* source, Discriminator const* dest,
                                Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(
      context, ConfigKey::discriminator_propertyName, source, dest,
      [](Discriminator const& discriminator) { return discriminator.propertyName(); });
  {
    // Mapping entries that differ, each in a named scope of its discriminator value.
    constexpr ConfigKey key = ConfigKey::discriminator_mapping;
    // Every per-name scope below opens while this outer scope is alive, so those scopes nest under
    // the mapping key.
    auto const outer = context.enterScope(source, dest, key);
    // A null discriminator has no names, so on an added or removed discriminator every entry on
    // the other side counts as added or removed.
    auto const has = [](Discriminator const* discriminator, std::string const& name) {
      return discriminator != nullptr && discriminator->mapping().count(name) != 0;
    };
    // First pass: names that only dest has are additions.
    if (dest != nullptr) {
      for (auto const& [name, target] : dest->mapping()) {
        if (has(source, name)) continue;
        auto const guard = context.enterScope(source, dest, key, name);
        context.maybeEmitPropertyAdd(key, dest, name);
      }
    }
    // Second pass: names that only source has are removals.
    if (source != nullptr) {
      for (auto const& [name, target] : source->mapping()) {
        if (has(dest, name)) continue;
        auto const guard = context.enterScope(source, dest, key, name);
        context.maybeEmitPropertyRemove(key, source, name);
      }
    }
    // Third pass, only when both sides exist: names on both sides whose targets differ. For
    // example, source {dog: A} and dest {dog: B, cat: C} yield cat added and then dog modified
    // from A to B.
    if (source != nullptr && dest != nullptr) {
      for (auto const& [name, target] : dest->mapping()) {
        auto const old = source->mapping().find(name);
        // Names missing from source were already reported as additions, and equal targets are not
        // changes, so both are skipped here.
        if (old == source->mapping().end() || old->second == target) continue;
        auto const guard = context.enterScope(source, dest, key, name);
        context.maybeEmitPropertyModify(key, dest, old->second, target);
      }
    }
  }
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
