#pragma once

// Lookups shared by the model classes that hold "object or $ref" places in maps and lists.

#include <memory>
#include <utility>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

// The object a stored node stands for, as T; null for no node, a dangling Reference or another
// class.
template <typename T>
T const* resolveAs(Node const* node) {
  return node == nullptr ? nullptr : dynamic_cast<T const*>(node->resolveNode());
}

template <typename T>
T* resolveAs(Node* node) {
  return node == nullptr ? nullptr : dynamic_cast<T*>(node->resolveNode());
}

// The stored node under `key`, not resolved; null when absent. Callers pass the result on as a
// pointer to const from their const members.
template <typename Map, typename Key>
typename Map::mapped_type::pointer findEntry(Map const& map, Key const& key) {
  auto const found = map.find(key);
  return found == map.end() ? nullptr : found->second.get();
}

// Where `key` belongs in the ordered map: its entry and true when present, else the place to
// insert it at (with emplace_hint) and false. Keys that arrive in increasing order, as a reader
// meets an object's sorted members, cost one comparison instead of a search.
template <typename Map>
std::pair<typename Map::iterator, bool> entryFor(Map& map, typename Map::key_type const& key) {
  if (map.empty() || map.rbegin()->first < key) return {map.end(), false};
  auto const place = map.lower_bound(key);
  return {place, place != map.end() && !(key < place->first)};
}

}  // namespace corvane::openapi
