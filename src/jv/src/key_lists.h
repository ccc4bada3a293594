#pragma once

// The key lists of the few objects whose order was set or changed through their document, kept
// beside the nodes instead of a pointer in every node (most nodes never have one). Like the node
// pool it serves one thread and lives as long as the process.

#include <string>
#include <vector>

namespace corvane::jv {

class JV;

class KeyLists {
 public:
  // The node's list, or null.
  static std::vector<std::string>* find(JV const* node);
  // The node's list, made empty when it has none.
  static std::vector<std::string>& obtain(JV const* node);
  static void erase(JV const* node) noexcept;
  // Whether any node has a list: destroying a node looks for its list only then.
  static bool any() noexcept;
};

}  // namespace corvane::jv
