#include "schema_usages.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "corvane/openapi/node.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using openapi::Node;

constexpr std::size_t kBitsPerWord = 64;

bool isOperation(Node const* node) { return node->nodeType() == openapi::NodeType::Operation; }

// Where the walk goes up from a node: nowhere from an operation or the root.
std::vector<Node const*> nodesAbove(Node const* node) {
  Node const* parent = node->parent();
  if (isOperation(node) || parent == nullptr) return {};
  if (isOperation(parent)) return {parent};
  std::vector<Node const*> above;
  for (openapi::Reference const* reference : node->references()) {
    if (reference->parent() != nullptr) above.push_back(reference->parent());
  }
  above.push_back(parent);
  return above;
}

}  // namespace

// One walk up from a node whose answer is not known, by Tarjan's method: each node gets the number
// of its visit and the lowest number it reaches back to through the nodes still open; a node that
// reaches back to no earlier one closes a cycle, made of it and the nodes opened after it.
struct SchemaUsages::Walk {
  struct Visit {
    std::size_t number;
    std::size_t lowest;
    std::vector<Node const*> above;
    std::size_t followed = 0;
  };

  explicit Walk(Node const* start) { enter(start); }

  void enter(Node const* node) {
    std::size_t const number = visits.size();
    visits.emplace(node, Visit{number, number, nodesAbove(node)});
    path.push_back(node);
    open.push_back(node);
  }

  // Takes the cycle `last` closes off the open nodes.
  std::vector<Node const*> closeCycle(Node const* last) {
    auto const first = std::find(open.rbegin(), open.rend(), last).base() - 1;
    std::vector<Node const*> cycle(first, open.end());
    open.erase(first, open.end());
    return cycle;
  }

  std::unordered_map<Node const*, Visit> visits;
  // The nodes from the start to the one being walked.
  std::vector<Node const*> path;
  // The visited nodes whose cycle is not closed yet.
  std::vector<Node const*> open;
};

SchemaUsages::SchemaUsages() : none_(std::make_shared<Bits const>()) {}

SchemaUsages::~SchemaUsages() = default;

UsageSet SchemaUsages::of(openapi::Schema const* schema) {
  Bits const& bits = *reached(schema);
  UsageSet usages;
  for (std::size_t number = 0; number < operations_.size(); ++number) {
    std::size_t const word = number / kBitsPerWord;
    if (word < bits.size() && (bits[word] >> (number % kBitsPerWord) & 1U) != 0) {
      usages.insert(operations_[number]);
    }
  }
  return usages;
}

SchemaUsages::SharedBits const& SchemaUsages::reached(Node const* start) {
  if (auto const known = reached_.find(start); known != reached_.end()) return known->second;
  Walk walk(start);
  while (!walk.path.empty()) {
    Node const* node = walk.path.back();
    Walk::Visit& visit = walk.visits.at(node);
    if (visit.followed < visit.above.size()) {
      Node const* next = visit.above[visit.followed++];
      if (reached_.contains(next)) continue;
      if (auto const seen = walk.visits.find(next); seen != walk.visits.end()) {
        visit.lowest = std::min(visit.lowest, seen->second.number);
      } else {
        walk.enter(next);
      }
      continue;
    }
    walk.path.pop_back();
    if (!walk.path.empty()) {
      Walk::Visit& below = walk.visits.at(walk.path.back());
      below.lowest = std::min(below.lowest, visit.lowest);
    }
    if (visit.lowest != visit.number) continue;
    std::vector<Node const*> const cycle = walk.closeCycle(node);
    SharedBits const bits = joined(cycle, walk);
    for (Node const* member : cycle) reached_.emplace(member, bits);
  }
  return reached_.at(start);
}

SchemaUsages::SharedBits SchemaUsages::bitsOf(openapi::Operation const* operation) {
  auto found = numbers_.find(operation);
  if (found == numbers_.end()) {
    auto info = openapi::operationInfo(operation);
    // Operations of webhooks, callbacks and component path items are no usage.
    if (!info) return none_;
    found = numbers_.emplace(operation, operations_.size()).first;
    operations_.push_back(std::move(*info));
  }
  auto bits = std::make_shared<Bits>(found->second / kBitsPerWord + 1);
  bits->back() |= std::uint64_t{1} << (found->second % kBitsPerWord);
  return bits;
}

SchemaUsages::SharedBits SchemaUsages::joined(std::vector<Node const*> const& cycle,
                                              Walk const& walk) {
  std::unordered_set<Node const*> const members(cycle.begin(), cycle.end());
  std::vector<SharedBits> parts;
  auto const add = [&parts](SharedBits const& bits) {
    if (!bits->empty()) parts.push_back(bits);
  };
  for (Node const* member : cycle) {
    if (isOperation(member)) add(bitsOf(static_cast<openapi::Operation const*>(member)));
    for (Node const* next : walk.visits.at(member).above) {
      if (!members.contains(next)) add(reached_.at(next));
    }
  }
  if (parts.empty()) return none_;
  // Most nodes lead to one answer only (that of their parent): they share it.
  bool const shared = std::all_of(parts.begin(), parts.end(), [&parts](SharedBits const& part) {
    return part == parts.front();
  });
  if (shared) return parts.front();
  auto bits = std::make_shared<Bits>();
  for (SharedBits const& part : parts) {
    if (part->size() > bits->size()) bits->resize(part->size());
    for (std::size_t word = 0; word < part->size(); ++word) (*bits)[word] |= (*part)[word];
  }
  return bits;
}

}  // namespace corvane::openapi_generator::doc_html
