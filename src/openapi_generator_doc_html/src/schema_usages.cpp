/*
 * Finds the path operations that use a schema by walking up from it through parents and referring
 * places. A cycle walk stores one shared bit set in reached_ for every member of each finished
 * cycle. Operations are numbered in the order they are first met. bitsOf gives each operation a
 * one-bit set, joined ORs the sets of a cycle's operations and of the nodes it leads to, and of
 * turns a schema's bits back into operation infos.
 */
#include "schema_usages.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "corvane/openapi/cycle_walk.h"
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
  // An operation ends the walk, so its set holds only its own bit.
  if (isOperation(node) || parent == nullptr) return {};
  // A node right below an operation leads only to it; places referring to such a node are not
  // followed.
  if (isOperation(parent)) return {parent};
  std::vector<Node const*> above;
  for (openapi::Reference const* reference : node->references()) {
    if (reference->parent() != nullptr) above.push_back(reference->parent());
  }
  above.push_back(parent);
  return above;
}

}  // namespace

SchemaUsages::SchemaUsages() : none_(std::make_shared<Bits const>()) {}

SchemaUsages::~SchemaUsages() = default;

UsageSet SchemaUsages::of(openapi::Schema const* schema) {
  Bits const& bits = *reached(schema);
  UsageSet usages;
  for (std::size_t number = 0; number < operations_.size(); ++number) {
    std::size_t const word = number / kBitsPerWord;
    // Sets are only as long as their highest bit needs, so a word past the end means a clear bit.
    // Operation 70, for example, is bit 6 of word 1.
    if (word < bits.size() && (bits[word] >> (number % kBitsPerWord) & 1U) != 0) {
      usages.insert(operations_[number]);
    }
  }
  return usages;
}

SchemaUsages::SharedBits const& SchemaUsages::reached(Node const* start) {
  if (auto const known = reached_.find(start); known != reached_.end()) return known->second;
  Walk::run(
      start, nodesAbove, [this](Node const* node) { return reached_.contains(node); },
      [this](std::vector<Node const*> const& cycle, Walk const& walk) {
        SharedBits const bits = joined(cycle, walk);
        for (Node const* member : cycle) reached_.emplace(member, bits);
      });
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
  // Sized just to hold its bit: number 70 gives 70 / 64 + 1 = 2 words, with bit 6 set in the last.
  auto bits = std::make_shared<Bits>(found->second / kBitsPerWord + 1);
  bits->back() |= std::uint64_t{1} << (found->second % kBitsPerWord);
  return bits;
}

SchemaUsages::SharedBits SchemaUsages::joined(std::vector<Node const*> const& cycle,
                                              Walk const& walk) {
  std::unordered_set<Node const*> const members(cycle.begin(), cycle.end());
  std::vector<SharedBits> parts;
  auto const add = [&parts](SharedBits const& bits) {
    // Empty sets, none_ among them, are left out, so they never force a merge of otherwise equal
    // sets.
    if (!bits->empty()) parts.push_back(bits);
  };
  for (Node const* member : cycle) {
    if (isOperation(member)) add(bitsOf(static_cast<openapi::Operation const*>(member)));
    for (Node const* next : walk.nextOf(member)) {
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
