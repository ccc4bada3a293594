#pragma once

// Lookups shared by the model classes that hold "object or $ref" places in maps and lists.

#include <memory>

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

}  // namespace corvane::openapi
