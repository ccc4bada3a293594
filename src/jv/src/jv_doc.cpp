/*
 * Holds the root of a value tree with a flag for whether a rebuild has linked that root, the
 * source size, and the calls that manage each object's key order. rebuildPointers walks the tree
 * parents first and sets every child's parent_; findNode with pointer text then walks keys and
 * canonical indexes and accepts a step only where that link matches, so it finds nothing before a
 * rebuild or where a node was not linked under the container the text leads through. Setting a new
 * root clears the flag, and the overloads that rebuild set it again. Key-order calls go through
 * JV::listedKeyOrder, which turns a node's recorded source order into a listed one before it is
 * changed.
 */
#include "corvane/jv/jv_doc.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/jv/pointer.h"
#include "key_lists.h"

namespace corvane::jv {

namespace {

// Pointer tokens as RFC 6901 writes them: "~0" is "~", "~1" is "/"; any other "~" makes the text
// invalid.
bool unescapeToken(std::string_view piece, std::string& token) {
  // Example: "a~1b" gives "a/b" and "~01" gives "~1", since the byte after "~" is consumed with
  // it; a trailing "~" returns false.
  token.clear();
  for (std::size_t i = 0; i < piece.size(); ++i) {
    char const c = piece[i];
    if (c != '~') {
      token.push_back(c);
      continue;
    }
    if (i + 1 >= piece.size()) return false;
    char const next = piece[++i];
    if (next == '0') {
      token.push_back('~');
    } else if (next == '1') {
      token.push_back('/');
    } else {
      return false;
    }
  }
  return true;
}

// Array indexes are written in decimal without leading zeros, as the rebuild writes them.
bool canonicalIndex(std::string const& token, std::size_t& index) {
  // At most 19 digits keeps the value below 10^19, so it cannot wrap a 64-bit size_t; "0" is
  // accepted, "01" and "+1" are not.
  if (token.empty() || token.size() > 19) return false;
  if (token.size() > 1 && token[0] == '0') return false;
  index = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

}  // namespace

// The moved-from document is left empty and unindexed, so its destructor deletes nothing.
JVDoc::JVDoc(JVDoc&& other) noexcept
    : root_(std::exchange(other.root_, nullptr)),
      indexed_(std::exchange(other.indexed_, false)),
      sourceSize_(std::exchange(other.sourceSize_, 0)) {}

JVDoc& JVDoc::operator=(JVDoc&& other) noexcept {
  if (this != &other) {
    // The current tree is deleted before the other's is taken; the self-move check keeps a root
    // from being deleted while it is still needed.
    delete root_;
    root_ = std::exchange(other.root_, nullptr);
    indexed_ = std::exchange(other.indexed_, false);
    sourceSize_ = std::exchange(other.sourceSize_, 0);
  }
  return *this;
}

JVDoc::~JVDoc() { delete root_; }

// Prefers the listed order; an object without one offers its recorded source entries, and anything
// else gives an empty order.
KeyOrder JVDoc::propOrder(JV const* node) const {
  if (std::vector<std::string> const* listed = node->keyList()) return KeyOrder(*listed);
  if (auto const* members = std::get_if<JV::ObjectValue>(&node->value_)) {
    return KeyOrder(members->sourceEntries(), members->recordedCount());
  }
  return KeyOrder();
}

void JVDoc::addProp(JV const* node, std::string const& key) {
  // Appending through listedKeyOrder turns a recorded order into a list first, so the new key
  // follows the existing ones.
  node->listedKeyOrder().push_back(key);
}

void JVDoc::addProps(JV const* node, KeyOrder keys) {
  // Even with nothing to add, the call turns the recorded order into a list.
  if (keys.empty()) {
    node->listedKeyOrder();
    return;
  }
  // The keys may be the node's own: copied before its list changes.
  std::vector<std::string> added = keys.toVector();
  auto& order = node->listedKeyOrder();
  order.insert(order.end(), std::make_move_iterator(added.begin()),
               std::make_move_iterator(added.end()));
}

// When keys repeat the members' source entries exactly, e.g. {a,b} for members read as a then b,
// the list is dropped and the recorded form restored; {b,a} or a partial set is stored as a list.
void JVDoc::setPropOrder(JV const* node, std::vector<std::string>&& keys) {
  if (auto* members = std::get_if<JV::ObjectValue>(&const_cast<JV*>(node)->value_)) {
    bool const own = keys.size() == members->size() &&
                     std::equal(keys.begin(), keys.end(), members->sourceEntries(),
                                [](std::string const& key, JVMembers::Entry const& entry) {
                                  return key == entry.member.first;
                                });
    if (own) {
      KeyLists::erase(node);
      members->recordSourceOrder();
      return;
    }
  }
  node->listedKeyOrder() = std::move(keys);
}

void JVDoc::clearPropOrder(JV const* node) {
  // The list is emptied but left in place, so a later listedKeyOrder returns it empty instead of
  // rebuilding from the members, whose recorded order is forgotten too.
  if (std::vector<std::string>* listed = node->keyList()) listed->clear();
  if (auto* members = std::get_if<JV::ObjectValue>(&const_cast<JV*>(node)->value_)) {
    members->forgetRecordedOrder();
  }
}

// Drops every listed and recorded order in the tree, using a work list instead of recursion.
void JVDoc::clearPropOrder() {
  if (root_ == nullptr) return;
  std::vector<JV*> pending{root_};
  while (!pending.empty()) {
    JV* node = pending.back();
    pending.pop_back();
    KeyLists::erase(node);
    if (auto* items = std::get_if<JV::ArrayValue>(&node->value_)) {
      pending.insert(pending.end(), items->begin(), items->end());
    } else if (auto* members = std::get_if<JV::ObjectValue>(&node->value_)) {
      members->forgetRecordedOrder();
      for (auto& member : *members) pending.push_back(member.second);
    }
  }
}

JV* JVDoc::findNode(std::string const& pointerText) const {
  // Instead of a table of every node's pointer text, the text is walked along the links of the last
  // rebuild: a node counts only when the rebuild saw it under the container the text leads through.
  if (root_ == nullptr || !indexed_) return nullptr;
  // Empty text names the root; any other text must start with "/".
  if (pointerText.empty()) return root_;
  if (pointerText[0] != '/') return nullptr;
  JV* node = root_;
  std::string token;
  std::size_t start = 1;
  while (true) {
    // Each segment runs to the next "/" or the end; "/a/0" visits key "a" of the root, then item 0
    // of that value.
    std::size_t const end = std::min(pointerText.find('/', start), pointerText.size());
    if (!unescapeToken(std::string_view(pointerText).substr(start, end - start), token))
      return nullptr;
    JV* child = nullptr;
    if (auto* members = std::get_if<JV::ObjectValue>(&node->value_)) {
      auto it = members->find(token);
      if (it != members->end()) child = it->second;
    } else if (auto* items = std::get_if<JV::ArrayValue>(&node->value_)) {
      std::size_t index = 0;
      if (canonicalIndex(token, index) && index < items->size()) child = (*items)[index];
    }
    // A child whose parent_ is not this node was not linked here by the last rebuild, so it is not
    // found.
    if (child == nullptr || child->parent_ != node) return nullptr;
    node = child;
    if (end == pointerText.size()) return node;
    start = end + 1;
  }
}

// Walks the tree directly, so unlike the text form it needs no rebuild.
JV* JVDoc::findNode(JVPointer const& pointer) const {
  if (root_ == nullptr) return nullptr;
  return root_->find(pointer);
}

namespace {

// Parents before children, every node learns the container it sits in; its pointer text is derived
// from that when asked. Recursive for reader-sized depths, a work list beyond.
void linkChildren(JV* node, int depth, void (*link)(JV* parent, JV* child)) {
  std::vector<JV*> children;
  if (auto* items = node->isArray() ? &node->arrayValue() : nullptr) {
    for (JV* item : *items) {
      link(node, item);
      // The same depth limit as clearAt: deeper levels are queued and linked by the loop below
      // within this frame.
      if (depth < 1100) {
        linkChildren(item, depth + 1, link);
      } else {
        children.push_back(item);
      }
    }
  } else if (node->isObject()) {
    for (auto& member : node->objectValue()) {
      link(node, member.second);
      if (depth < 1100) {
        linkChildren(member.second, depth + 1, link);
      } else {
        children.push_back(member.second);
      }
    }
  }
  while (!children.empty()) {
    JV* child = children.back();
    children.pop_back();
    if (child->isArray()) {
      for (JV* item : child->arrayValue()) {
        link(child, item);
        children.push_back(item);
      }
    } else if (child->isObject()) {
      for (auto& member : child->objectValue()) {
        link(child, member.second);
        children.push_back(member.second);
      }
    }
  }
}

}  // namespace

void JVDoc::buildPointers(JV* node) {
  linkChildren(node, 0, [](JV* parent, JV* child) { child->parent_ = parent; });
}

void JVDoc::rebuildPointers() {
  if (root_ == nullptr)
    corvane::precondition_failed("root_ != nullptr", "the document has no root", __FILE__,
                                 __LINE__);
  // The root keeps no parent, which is where pointer stops and where findNode starts.
  root_->parent_ = nullptr;
  buildPointers(root_);
  indexed_ = true;
}

void JVDoc::setRoot(JV* node, bool rebuild) {
  // The new root is in place before the old tree is deleted; indexed_ is cleared because no link
  // has been set for the new tree yet.
  JV* previous = std::exchange(root_, node);
  indexed_ = false;
  delete previous;
  if (rebuild) rebuildPointers();
}

// Each kind gets its default value: false, 0, an empty text or an empty container.
void JVDoc::setRoot(JV::Type type) {
  JV* node = nullptr;
  switch (type) {
    case JV::Type::Null:
      node = new JV();
      break;
    case JV::Type::Boolean:
      node = new JV(false);
      break;
    case JV::Type::Number:
      node = new JV(0L);
      break;
    case JV::Type::String:
      node = new JV(std::string());
      break;
    case JV::Type::Array:
      node = new JV(JV::Array);
      break;
    case JV::Type::Object:
      node = new JV(JV::Object);
      break;
    default:
      corvane::unreachable("unknown node type", __FILE__, __LINE__);
  }
  setRoot(node, true);
}

// The old root is handed back to the caller through node instead of being deleted here; a null
// node fails rebuildPointers' precondition.
void JVDoc::setRoot(std::unique_ptr<JV>&& node) {
  JV* previous = std::exchange(root_, node.release());
  node.reset(previous);
  indexed_ = false;
  rebuildPointers();
}

}  // namespace corvane::jv
