#pragma once

// Finding the schemas that lead to one another, by Tarjan's algorithm with a stack of its own: a
// chain of references of any length takes no stack.

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corvane::openapi {

class Schema;

// Calls `finish(members, onCycle)` for every set of schemas that lead to one another among those
// reachable from `root` through `next` (a schema's vector of non-null schemas it leads to). A
// schema that `isKnown` accepts is neither entered nor gone through. `onCycle` tells whether the
// set has a cycle: more than one member, or one that leads to itself. Each set is finished after
// every set it leads to.
template <typename Next, typename IsKnown, typename Finish>
void findSchemaCycles(Schema const* root, Next const& next, IsKnown const& isKnown,
                      Finish const& finish) {
  struct Visit {
    std::size_t index;
    std::size_t lowest;  // the lowest index known to be reachable back from here
    bool open;
  };
  struct Frame {
    Schema const* schema;
    std::vector<Schema const*> successors;
    std::size_t next;
    bool leadsToItself;
  };
  if (root == nullptr || isKnown(root)) return;
  std::unordered_map<Schema const*, Visit> visits;
  std::vector<Schema const*> open;
  std::vector<Frame> path;
  auto const enter = [&](Schema const* schema) {
    std::size_t const index = visits.size();
    visits.emplace(schema, Visit{index, index, true});
    open.push_back(schema);
    path.push_back(Frame{schema, next(schema), 0, false});
  };
  enter(root);
  while (!path.empty()) {
    Frame& top = path.back();
    if (top.next < top.successors.size()) {
      Schema const* const successor = top.successors[top.next++];
      if (successor == top.schema) top.leadsToItself = true;
      if (isKnown(successor)) continue;
      auto const found = visits.find(successor);
      if (found == visits.end()) {
        enter(successor);
      } else if (found->second.open) {
        Visit& own = visits.at(top.schema);
        own.lowest = std::min(own.lowest, found->second.index);
      }
      continue;
    }
    Frame const done = std::move(top);
    path.pop_back();
    Visit const& visit = visits.at(done.schema);
    if (!path.empty()) {
      Visit& parent = visits.at(path.back().schema);
      parent.lowest = std::min(parent.lowest, visit.lowest);
    }
    if (visit.lowest != visit.index) continue;
    std::vector<Schema const*> members;
    Schema const* member = nullptr;
    do {
      member = open.back();
      open.pop_back();
      visits.at(member).open = false;
      members.push_back(member);
    } while (member != done.schema);
    finish(members, members.size() > 1 || done.leadsToItself);
  }
}

}  // namespace corvane::openapi
