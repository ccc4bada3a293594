#pragma once

// A walk over a graph met as it is walked, for answers that depend on every node a node leads to,
// by Tarjan's method: each node gets the number of its visit and the lowest number it reaches back
// to through the nodes still open; a node that reaches back to no earlier one closes a cycle, made
// of it and the nodes opened after it, when every node the cycle leads to is closed already. It
// keeps its own path, so the longest chain costs no stack.

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace corvane::openapi {

template <typename Node>
class CycleWalk {
 public:
  using Nodes = std::vector<Node>;

  // Walks from `start` to the nodes `next(node)` gives, leaving out those `closed(node)` tells,
  // and calls `close(cycle, walk)` for each cycle; `closed` tells its nodes from then on.
  template <typename Next, typename Closed, typename Close>
  static void run(Node start, Next const& next, Closed const& closed, Close const& close) {
    CycleWalk walk;
    walk.enter(start, next(start));
    while (!walk.path_.empty()) {
      Node const node = walk.path_.back();
      Visit& visit = walk.visits_.at(node);
      if (visit.followed < visit.next.size()) {
        Node const following = visit.next[visit.followed++];
        if (closed(following)) continue;
        if (auto const seen = walk.visits_.find(following); seen != walk.visits_.end()) {
          visit.lowest = std::min(visit.lowest, seen->second.number);
        } else {
          walk.enter(following, next(following));
        }
        continue;
      }
      walk.path_.pop_back();
      if (!walk.path_.empty()) {
        Visit& below = walk.visits_.at(walk.path_.back());
        below.lowest = std::min(below.lowest, visit.lowest);
      }
      if (visit.lowest == visit.number) close(walk.closeCycle(node), walk);
    }
  }

  // The nodes that a node of the walk leads to.
  Nodes const& nextOf(Node node) const { return visits_.at(node).next; }

  // Whether the nodes `close` got lead back to themselves: more than one, or one that leads to
  // itself.
  bool isCycle(Nodes const& cycle) const {
    if (cycle.size() > 1) return true;
    Nodes const& next = nextOf(cycle.front());
    return std::find(next.begin(), next.end(), cycle.front()) != next.end();
  }

 private:
  struct Visit {
    std::size_t number;
    std::size_t lowest;
    Nodes next;
    std::size_t followed = 0;
  };

  void enter(Node node, Nodes next) {
    std::size_t const number = visits_.size();
    visits_.emplace(node, Visit{number, number, std::move(next)});
    path_.push_back(node);
    open_.push_back(node);
  }

  // Takes the cycle `last` closes off the open nodes.
  Nodes closeCycle(Node last) {
    auto const first = std::find(open_.rbegin(), open_.rend(), last).base() - 1;
    Nodes cycle(first, open_.end());
    open_.erase(first, open_.end());
    return cycle;
  }

  std::unordered_map<Node, Visit> visits_;
  // The nodes from the start to the one being walked.
  Nodes path_;
  // The visited nodes whose cycle is not closed yet.
  Nodes open_;
};

}  // namespace corvane::openapi
