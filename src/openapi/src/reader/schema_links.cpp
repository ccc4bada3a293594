// References that could not be resolved when they were read. Schema references point at a
// placeholder until the whole document is read, then at their targets; references of the other
// positions to a place that was not read yet are stored once it has been. A reference may name a
// component or any other place of the document by its JSON Pointer; what still finds nothing is
// reported where the "$ref" was written.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "reader/parser.h"

namespace corvane::openapi {
namespace {

// The value at a local reference ("#/a/b~1c/0"): the fragment is percent-decoded, then walked one
// RFC 6901 token at a time. Null when the document holds nothing there.
jv::JV const* valueAt(jv::JV const* root, std::string_view ref) {
  if (root == nullptr || ref.substr(0, 1) != "#") return nullptr;
  std::string const pointer = urlDecode(ref.substr(1));
  if (pointer.empty()) return root;
  if (pointer[0] != '/') return nullptr;
  jv::JV const* value = root;
  std::size_t start = 1;
  while (value != nullptr) {
    std::size_t const end = std::min(pointer.find('/', start), pointer.size());
    std::string token = pointer.substr(start, end - start);
    replace(token, "~1", "/");
    replace(token, "~0", "~");
    if (value->isObject()) {
      value = value->property(token);
    } else if (value->isArray()) {
      bool const digits =
          !token.empty() && token.size() < 10 &&
          std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
          (token.size() == 1 || token[0] != '0');
      std::size_t const index = digits ? std::stoul(token) : value->arrayValue().size();
      value = index < value->arrayValue().size() ? value->arrayValue()[index] : nullptr;
    } else {
      value = nullptr;
    }
    if (end == pointer.size()) break;
    start = end + 1;
  }
  return value;
}

using NodeIndex = std::vector<std::pair<jv::JV const*, Node*>>;

// Orders the index by value; the stable sort keeps the first recorded node of a value first.
bool byValue(std::pair<jv::JV const*, Node*> const& left,
             std::pair<jv::JV const*, Node*> const& right) {
  return std::less<jv::JV const*>()(left.first, right.first);
}

// The values at which a walk stops, with the node it stops at: those whose first recorded node is
// not a reference. A walk goes on past a reference as past a value no node was read from.
NodeIndex walkEnds(NodeIndex const& index) {
  NodeIndex ends;
  for (std::size_t at = 0; at < index.size(); ++at) {
    bool const first = at == 0 || index[at - 1].first != index[at].first;
    if (first && index[at].second->nodeType() != NodeType::Reference) ends.push_back(index[at]);
  }
  return ends;
}

}  // namespace

// While the document is being read the index is rebuilt only once the mappings have doubled, so
// that references met along the way cost linear time in all; what it misses then waits for the
// end of the read, when the index is complete. After the read, the first lookup that finds new
// mappings rebuilds it once and later mappings (the references attached then) join it one by one.
// Answers whether a walk may end elsewhere than before: only a node other than a reference can
// make it, as a walk goes on past a reference as past a value no node was read from.
bool Parser::refreshNodeIndex() {
  std::vector<OpenAPIReadResult::NodeMapping> const& mappings = result_->nodeMappings;
  if (mappings.size() == indexedMappings_) return false;
  if (!readingDone_ && mappings.size() < 2 * sortedMappings_) return false;
  if (!readingDone_ || !indexedAfterRead_) {
    indexedAfterRead_ = readingDone_;
    return rebuildNodeIndex();
  }
  bool endsMoved = false;
  for (std::size_t index = indexedMappings_; index < mappings.size(); ++index) {
    auto const& [node, value] = mappings[index];
    laterNodesByValue_.try_emplace(value, const_cast<Node*>(node));
    endsMoved = endsMoved || node->nodeType() != NodeType::Reference;
  }
  indexedMappings_ = mappings.size();
  return endsMoved;
}

// Answers whether a walk may end elsewhere than before. The mappings kept apart are only made
// after this rebuild, so the sorted list alone was the index.
bool Parser::rebuildNodeIndex() {
  NodeIndex fresh;
  fresh.reserve(result_->nodeMappings.size());
  for (auto const& [node, mapped] : result_->nodeMappings) {
    fresh.emplace_back(mapped, const_cast<Node*>(node));
  }
  std::stable_sort(fresh.begin(), fresh.end(), byValue);
  // With nothing remembered yet, there is nothing to compare.
  bool const endsMoved = !targetsByPlace_.empty() && walkEnds(nodesByValue_) != walkEnds(fresh);
  nodesByValue_ = std::move(fresh);
  laterNodesByValue_.clear();
  sortedMappings_ = indexedMappings_ = result_->nodeMappings.size();
  return endsMoved;
}

Node* Parser::nodeReadFrom(jv::JV const* value) const {
  std::pair<jv::JV const*, Node*> const wanted(value, nullptr);
  auto const found = std::lower_bound(nodesByValue_.begin(), nodesByValue_.end(), wanted, byValue);
  if (found != nodesByValue_.end() && found->first == value) return found->second;
  auto const later = laterNodesByValue_.find(value);
  return later == laterNodesByValue_.end() ? nullptr : later->second;
}

// Follows reference objects from place to place; a place met twice on the way is a cycle, which
// names no node at all. Places are told by their values, whatever text names them: a value's
// "$ref" leads the same way each time. Every place of a walk leads where the walk ends, so each is
// remembered with that end and a later walk stops at the first place already known: a chain is
// walked once, not once per link.
Parser::PointerTarget Parser::followPointer(std::string_view ref) {
  jv::JV const* const root = result_->doc ? result_->doc->root() : nullptr;
  jv::JV const* value = valueAt(root, ref);
  if (value == nullptr) return {};
  // The index is brought up to date whenever a walk looks a value up: when it is rebuilt
  // decides what the rest of the read finds.
  if (refreshNodeIndex()) targetsByPlace_.clear();
  std::unordered_set<jv::JV const*> walked;
  PointerTarget target;
  while (value != nullptr) {
    if (auto const known = targetsByPlace_.find(value); known != targetsByPlace_.end()) {
      target = known->second;
      break;
    }
    if (!walked.insert(value).second) {
      target = {nullptr, true};
      break;
    }
    Node* const node = nodeReadFrom(value);
    if (node != nullptr && node->nodeType() != NodeType::Reference) {
      target = {node, false};
      break;
    }
    jv::JV const* const next = value->isObject() ? value->property("$ref") : nullptr;
    if (next == nullptr || !next->isString()) break;
    value = valueAt(root, next->stringValue());
  }
  for (jv::JV const* place : walked) targetsByPlace_.emplace(place, target);
  return target;
}

void Parser::reportUnresolved(Node const* owner, jv::JV const* refObject, std::string const& ref,
                              bool cycle) {
  if (cycle) {
    addIssue(owner, refObject, "Circular reference: " + ref);
  } else {
    addUnresolvedReference(owner, refObject, ref);
  }
}

void Parser::resolvePointerLinks() {
  readingDone_ = true;
  std::vector<PendingReference> pending = std::move(pendingReferences_);
  pendingReferences_.clear();
  for (PendingReference& entry : pending) {
    PointerTarget const target = followPointer(entry.ref);
    if (target.node != nullptr && entry.attach(target.node)) continue;
    reportUnresolved(entry.owner, entry.refObject, entry.ref, target.cycle);
  }
}

void Parser::resolveSchemaLinks() {
  std::vector<PendingSchemaRef> leftovers;
  std::vector<std::pair<PendingSchemaRef, bool>> cycles;
  for (PendingSchemaRef const& entry : pendingSchemaRefs_) {
    if (Schema* const target = findSchema(entry.ref)) {
      entry.reference->setNode(target);
      continue;
    }
    PointerTarget const found = followPointer(entry.ref);
    if (auto* const target = dynamic_cast<Schema*>(found.node)) {
      entry.reference->setNode(target);
      entry.reference->setPointerText(entry.ref);
    } else {
      leftovers.push_back(entry);
      cycles.emplace_back(entry, found.cycle);
    }
  }
  pendingSchemaRefs_ = std::move(leftovers);
  if (pendingSchemaRefs_.empty()) {
    placeholderSchema_->clearReferences();
    return;
  }
  std::stable_sort(cycles.begin(), cycles.end(), [](auto const& left, auto const& right) {
    return left.first.ref < right.first.ref;
  });
  // The placeholder does not outlive the read: the issues point at the "$ref" objects.
  addIssue(nullptr, nullptr, "Unresolved references found");
  for (auto const& [entry, cycle] : cycles) {
    reportUnresolved(entry.reference, entry.refObject, entry.ref, cycle);
  }
}

// Destroying the placeholder detaches every reference still pointing at it, so an unresolved
// reference ends without a target instead of pointing at freed memory.
void Parser::cleanUpUnresolvedRefs() {
  pendingSchemaRefs_.clear();
  pendingReferences_.clear();
  nodesByValue_.clear();
  laterNodesByValue_.clear();
  sortedMappings_ = indexedMappings_ = 0;
  readingDone_ = indexedAfterRead_ = false;
  targetsByPlace_.clear();
  placeholderSchema_.reset();
  is30_ = false;
}

}  // namespace corvane::openapi
