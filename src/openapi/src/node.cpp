/*
 * Implements the base of every model object: a parent link, a kind tag, an optional map of
 * extension values and an optional set of References that point at the node. Both optional parts
 * are allocated on first use. When they are absent, reads return shared static empties.
 * addReferrer and removeReferrer maintain the set. When the node is destroyed, each Reference
 * still in the set is told through removeNode. Events dispatched on a node run from the node up
 * through every ancestor.
 */
#include "corvane/openapi/node.h"

#include "corvane/jv/jv.h"
#include "corvane/openapi/reference.h"
#include "node_slots.h"

namespace corvane::openapi {

Node::Node(Node* parent, NodeType nodeType) : parent_(parent), nodeType_(nodeType) {}

// Extensions are freed first. Then every Reference still registered is told through removeNode
// that this target is gone.
Node::~Node() {
  extensions_.reset();
  // Take the set first: nothing may change it while it is walked, and a nulled Reference no longer
  // touches it.
  auto const referrers = std::move(references_);
  if (referrers) {
    for (Reference* reference : *referrers) reference->removeNode(this);
  }
}

// The new Reference targets this node and is owned by the caller. The parent argument is the node
// that will hold the Reference, not this node.
std::unique_ptr<Reference> Node::addReference(Node* parent) {
  return std::make_unique<Reference>(parent, this);
}

// A plain node resolves to itself, so resolveAs can treat owned objects and References alike.
Node const* Node::resolveNode() const { return this; }

Node* Node::resolveNode() { return this; }

void Node::handleEvent(NodeEvent& /*event*/) {}

// Follows parent links to the node that has no parent; a node without a parent is its own root.
Node const* Node::root() const {
  Node const* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return node;
}

Node* Node::root() {
  Node* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return node;
}

// A node with no extensions returns one shared empty map, so callers can iterate without a null
// check.
Node::Extensions const& Node::extensions() const {
  static Extensions const kNoExtensions;
  return extensions_ ? *extensions_ : kNoExtensions;
}

jv::JV const* Node::extension(std::string const& name) const {
  if (!extensions_) return nullptr;
  auto const found = extensions_->find(name);
  return found == extensions_->end() ? nullptr : found->second.get();
}

// Unlike the const overload, this turns a borrowed extension into an owned copy before returning
// it.
jv::JV* Node::extension(std::string const& name) {
  if (!extensions_) return nullptr;
  auto const found = extensions_->find(name);
  return found == extensions_->end() ? nullptr : writable(found->second);
}

jv::JV* Node::addExtension(std::string const& name) {
  if (!extensions_) extensions_ = std::make_unique<Extensions>();
  auto& slot = (*extensions_)[name];
  // Only a new, empty slot gets a fresh value; an existing extension is kept and returned.
  if (!slot) slot = owned(new jv::JV());
  return writable(slot);
}

void Node::setExtension(std::string const& name, jv::JV const* value) {
  // The copy is made before the old value goes, so a value taken from this very map stays valid.
  ModelValue copy = ownedCopy(value);
  // The map is created only after the copy. If clone throws, a node without extensions stays
  // without them.
  if (!extensions_) extensions_ = std::make_unique<Extensions>();
  (*extensions_)[name] = std::move(copy);
}

void Node::borrowExtension(std::string const& name, jv::JV const* value) {
  if (!extensions_) extensions_ = std::make_unique<Extensions>();
  // entryFor makes names that arrive in increasing order cost one comparison: they are appended at
  // the end through emplace_hint. An existing name has its value replaced by the borrowed pointer.
  auto const [place, present] = entryFor(*extensions_, name);
  if (present) {
    place->second = borrowed(value);
  } else {
    extensions_->emplace_hint(place, name, borrowed(value));
  }
}

void Node::removeExtension(std::string const& name) {
  if (extensions_) extensions_->erase(name);
}

// Frees the whole map; extensions() then returns the shared empty one.
void Node::clearExtensions() { extensions_.reset(); }

std::unordered_set<Reference*> const& Node::references() const {
  static std::unordered_set<Reference*> const kNoReferences;
  return references_ ? *references_ : kNoReferences;
}

// Because this is a set, adding the same Reference twice has no effect, and one removeReferrer
// undoes it.
void Node::addReferrer(Reference* reference) {
  if (!references_) references_ = std::make_unique<std::unordered_set<Reference*>>();
  references_->insert(reference);
}

// Removing from a node that has no set, or a Reference that is not in it, does nothing.
void Node::removeReferrer(Reference* reference) {
  if (references_) references_->erase(reference);
}

// The node handles the event first, then each ancestor in turn up to the root.
void Node::dispatchEvent(NodeEvent& event) {
  for (Node* node = this; node != nullptr; node = node->parent_) node->handleEvent(event);
}

}  // namespace corvane::openapi
