#pragma once

// Small helpers shared by the comparers: one property handed to the context the way every
// comparer does it, the three-pass comparison of two name-keyed maps, and the child maps of two
// holders compared entry by entry.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "context.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi_diff/config_key.h"

namespace corvane::openapi_diff::diffs {

// Only a destination: added; only a source: removed (on the source); both: modify (on the
// destination). `get` reads the value from an object.
template <typename T, typename Get>
void compareProperty(Context& context, ConfigKey key, T const* source, T const* dest,
                     Get const& get) {
  if (source == nullptr && dest == nullptr) return;
  if (source == nullptr) {
    context.maybeEmitPropertyAdd(key, dest, get(*dest));
  } else if (dest == nullptr) {
    context.maybeEmitPropertyRemove(key, source, get(*source));
  } else {
    context.maybeEmitPropertyModify(key, dest, get(*source), get(*dest));
  }
}

// A flag that is added or removed counts when it differs from false.
template <typename T, typename Get>
void compareFlag(Context& context, ConfigKey key, T const* source, T const* dest, Get const& get) {
  if (source == nullptr && dest == nullptr) return;
  if (source == nullptr) {
    context.maybeEmitPropertyAdd(key, dest, static_cast<bool>(get(*dest)), false);
  } else if (dest == nullptr) {
    context.maybeEmitPropertyRemove(key, source, static_cast<bool>(get(*source)), false);
  } else {
    context.maybeEmitPropertyModify(key, dest, static_cast<bool>(get(*source)),
                                    static_cast<bool>(get(*dest)));
  }
}

// The entries of one map, in name order, each resolved to the object it stands for (null when a
// reference leads nowhere).
template <typename T>
using Entries = std::vector<std::pair<std::string, T const*>>;

template <typename T>
T const* findEntry(Entries<T> const& entries, std::string const& name) {
  auto const found = std::lower_bound(entries.begin(), entries.end(), name,
                                      [](std::pair<std::string, T const*> const& entry,
                                         std::string const& key) { return entry.first < key; });
  return found != entries.end() && found->first == name ? found->second : nullptr;
}

// Entries of a map of owned objects of exactly the listed class.
template <typename T, typename Map>
Entries<T> ownedEntries(Map const& map) {
  Entries<T> entries;
  entries.reserve(map.size());
  for (auto const& [name, object] : map) entries.emplace_back(name, object.get());
  return entries;
}

// Entries of a map whose values may be references.
template <typename T, typename Map>
Entries<T> resolvedEntries(Map const& map) {
  Entries<T> entries;
  entries.reserve(map.size());
  for (auto const& [name, node] : map)
    entries.emplace_back(name, node == nullptr ? nullptr : node->template resolveNodeAs<T>());
  return entries;
}

// Three passes, each in name order: entries of the destination without a partner (added), of the
// source without a partner (removed), then the pairs. Each entry is compared in the named scope
// (source holder, destination holder, key, name). `same` decides whether two entries of one name
// are the same entry. `compare` receives (source entry, destination entry).
template <typename T, typename Same, typename Compare>
void compareEntries(Context& context, openapi::Node const* sourceHolder,
                    openapi::Node const* destHolder, ConfigKey key, Entries<T> const& source,
                    Entries<T> const& dest, Same const& same, Compare const& compare) {
  auto const partner = [&](Entries<T> const& other, std::string const& name,
                           T const* entry) -> T const* {
    T const* found = findEntry(other, name);
    if (found == nullptr || entry == nullptr) return found;
    return same(found, entry) ? found : nullptr;
  };
  for (auto const& [name, entry] : dest) {
    if (partner(source, name, entry) != nullptr) continue;
    auto const guard = context.enterScope(sourceHolder, destHolder, key, name);
    compare(nullptr, entry);
  }
  for (auto const& [name, entry] : source) {
    if (partner(dest, name, entry) != nullptr) continue;
    auto const guard = context.enterScope(sourceHolder, destHolder, key, name);
    compare(entry, nullptr);
  }
  for (auto const& [name, entry] : dest) {
    T const* old = entry != nullptr ? partner(source, name, entry) : nullptr;
    if (old == nullptr) continue;
    auto const guard = context.enterScope(sourceHolder, destHolder, key, name);
    compare(old, entry);
  }
}

template <typename T, typename Compare>
void compareEntries(Context& context, openapi::Node const* sourceHolder,
                    openapi::Node const* destHolder, ConfigKey key, Entries<T> const& source,
                    Entries<T> const& dest, Compare const& compare) {
  compareEntries(
      context, sourceHolder, destHolder, key, source, dest, [](T const*, T const*) { return true; },
      compare);
}

// One child map of two holders (a missing holder has no entries): `entriesOf` reads the entries of
// a holder, and each compared pair goes to a new `ChildDiff` under `parent`.
template <typename Child, typename ChildDiff, typename Parent, typename Holder, typename EntriesOf>
void compareChildMap(Context& context, Parent* parent, ConfigKey key, Holder const* source,
                     Holder const* dest, EntriesOf const& entriesOf) {
  Entries<Child> const none;
  compareEntries<Child>(context, source, dest, key, source != nullptr ? entriesOf(*source) : none,
                        dest != nullptr ? entriesOf(*dest) : none,
                        [&](Child const* old, Child const* current) {
                          ChildDiff(parent).process(old, current, context);
                        });
}

// The same for a map that is a property of its holders: compared within the property's scope.
template <typename Child, typename ChildDiff, typename Parent, typename Holder, typename EntriesOf>
void compareChildMapProperty(Context& context, Parent* parent, ConfigKey key, Holder const* source,
                             Holder const* dest, EntriesOf const& entriesOf) {
  auto const guard = context.enterScope(source, dest, key);
  compareChildMap<Child, ChildDiff>(context, parent, key, source, dest, entriesOf);
}

}  // namespace corvane::openapi_diff::diffs
