/*
 * Builds, queries, compares, copies and destroys nodes of a JSON-style value tree, each a variant
 * of null, boolean, number, string, array of child pointers or object members, plus a parent link
 * and a source position. Arrays and objects own their children as raw pointers and delete them
 * when cleared, when a child is removed or when the node is destroyed; destruction recurses to a
 * fixed depth and then switches to a work list. Lookups go by key, by pointer tokens or through
 * typed accessors that throw JVError naming the key, and equal, equalCoalesceInt and hash walk
 * children in the same order. An object's key order is held either as the members' recorded source
 * entries or, once it must outlive or differ from them, as a list in KeyLists keyed by node
 * address; listedKeyOrder moves it from the first form to the second. Parent links are not set
 * here: pointer and nearestPos read the links left by the document's last rebuild.
 */
#include "corvane/jv/jv.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/jv/pointer.h"
#include "key_lists.h"

namespace corvane {

// One instance, built on first call, is shared by every caller that needs a position with both
// coordinates -1.
Pos const& Pos::invalid() {
  static Pos const kInvalid{-1, -1};
  return kInvalid;
}

}  // namespace corvane

namespace corvane::jv {

namespace {

// Mixes value into seed with shifts of the seed and an added constant, so the result depends on
// the order of combination; hash relies on that to tell [1,2] from [2,1].
std::uint64_t combine(std::uint64_t seed, std::uint64_t value) {
  return seed ^ (value + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

// Typed lookups take a C string key; a null one throws std::logic_error before any lookup.
std::string requireKey(char const* key) {
  if (key == nullptr) throw std::logic_error("Null key");
  return std::string(key);
}

// Array tokens convert as std::stoul does: leading blanks and one sign accepted, digits up to the
// first other byte; no digits throws std::invalid_argument("stoul").
JV* walkArray(JV::ArrayValue const& items, std::string const& token) {
  unsigned long index = 0;
  try {
    index = std::stoul(token);
  } catch (std::out_of_range const&) {
    return nullptr;
  }
  // Example: with three items, "2" gives the last one and "3" gives null.
  return index < items.size() ? items[index] : nullptr;
}

// The object that was searched is attached to the error, not any child.
[[noreturn]] void missing(std::string_view key, JV const* node) {
  throw JVError("Required property '" + std::string(key) + "' is missing.", node);
}

}  // namespace

// Signed integers are stored as long and unsigned ones as unsigned long, so the Number keeps the
// signedness it was built from.
JV::JV(short value) : value_(number::Number(static_cast<long>(value))) {}
JV::JV(int value) : value_(number::Number(static_cast<long>(value))) {}
JV::JV(long value) : value_(number::Number(value)) {}
JV::JV(long long value) : value_(number::Number(static_cast<long>(value))) {}
JV::JV(unsigned short value) : value_(number::Number(static_cast<unsigned long>(value))) {}
JV::JV(unsigned int value) : value_(number::Number(static_cast<unsigned long>(value))) {}
JV::JV(unsigned long value) : value_(number::Number(value)) {}
JV::JV(unsigned long long value) : value_(number::Number(static_cast<unsigned long>(value))) {}
JV::JV(double value) : value_(number::Number(value)) {}
JV::JV(number::Number const& value) : value_(value) {}
JV::JV(number::Number&& value) : value_(std::move(value)) {}
// Member initialisers run before the body, so a null pointer is replaced by an empty text only so
// that the variant can be built and the body can then throw.
JV::JV(char const* value) : value_(JVString(value != nullptr ? value : "")) {
  if (value == nullptr) throw std::logic_error("Null string");
}

// Children are destroyed through clearAt first; the node's listed key order is then dropped, with
// the erase skipped when KeyLists::any() is false.
JV::~JV() {
  clearAt(0);
  if (KeyLists::any()) KeyLists::erase(this);
}

// Null when the node has no listed order; the list is held by KeyLists under this node's address.
std::vector<std::string>* JV::keyList() const { return KeyLists::find(this); }

// Returns the listed order, creating it on first use. For an object whose members were recorded as
// b then a, the list becomes {"b","a"} and the members forget their recorded order, so only the
// list holds it afterwards; a node with no recorded order gets an empty list.
std::vector<std::string>& JV::listedKeyOrder() const {
  if (std::vector<std::string>* listed = keyList()) return *listed;
  std::vector<std::string> order;
  // The const_cast lets a const caller trigger the conversion, which changes the members by
  // forgetting their recorded order.
  if (auto* members = std::get_if<ObjectValue>(&const_cast<JV*>(this)->value_)) {
    JVMembers::Entry const* entries = members->sourceEntries();
    order.reserve(members->recordedCount());
    for (std::size_t i = 0; i < members->recordedCount(); ++i)
      order.push_back(std::string(entries[i].member.first));
    members->forgetRecordedOrder();
  }
  std::vector<std::string>& listed = KeyLists::obtain(this);
  listed = std::move(order);
  return listed;
}

std::string JV::pointer() const {
  // Collect the path upwards through the links the last rebuild set, then write it root first.
  std::vector<JV const*> chain;
  // A node without parent_ ends the chain, so the root, or any node never linked, yields an empty
  // text.
  for (JV const* node = this; node->parent_ != nullptr; node = node->parent_) chain.push_back(node);
  std::string text;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    JV const* child = *it;
    JV const* parent = child->parent_;
    if (auto const* items = std::get_if<ArrayValue>(&parent->value_)) {
      // The parent's items are searched for the child's address; the second of [x, y] is found at
      // index 1.
      unsigned long index = 0;
      while (index < items->size() && (*items)[index] != child) ++index;
      if (index == items->size()) return std::string();  // moved away since the rebuild
      // jpointerMake gets a copy of the text so far, because the same string is also its output.
      jpointerMake(text, std::string(text), index);
    } else if (auto const* members = std::get_if<ObjectValue>(&parent->value_)) {
      auto member = members->begin();
      while (member != members->end() && member->second != child) ++member;
      if (member == members->end()) return std::string();
      jpointerMake(text, std::string(text), member->first);
    } else {
      // A parent that is no longer a container means the link no longer describes the tree.
      return std::string();
    }
  }
  return text;
}

// Walks up the parent links to the first node with a set position; if none has one, the top node's
// unset position is returned.
Pos const& JV::nearestPos() const {
  JV const* node = this;
  while (!node->pos_.isSet() && node->parent_ != nullptr) node = node->parent_;
  return node->pos_;
}

// Scalars report 0.
std::size_t JV::size() const {
  if (auto const* items = std::get_if<ArrayValue>(&value_)) return items->size();
  if (auto const* members = std::get_if<ObjectValue>(&value_)) return members->size();
  return 0;
}

bool JV::isInteger() const {
  auto const* number = std::get_if<number::Number>(&value_);
  return number != nullptr && number->isInteger();
}

// An absent key gives null; unlike hasProperty, this goes through objectValue instead of checking
// the kind first.
JV const* JV::property(std::string_view key) const {
  auto const& members = objectValue();
  auto it = members.find(key);
  return it == members.end() ? nullptr : it->second;
}

JV* JV::property(std::string_view key) {
  auto& members = objectValue();
  auto it = members.find(key);
  return it == members.end() ? nullptr : it->second;
}

// False for any non-object rather than failing.
bool JV::hasProperty(std::string_view key) const {
  auto const* members = std::get_if<ObjectValue>(&value_);
  return members != nullptr && members->count(key) != 0;
}

// Throws JVError naming the key when it is absent, so the result is never null.
JV const* JV::requiredProperty(std::string_view key) const {
  JV const* value = property(key);
  if (value == nullptr) missing(key, this);
  return value;
}

JV* JV::requiredProperty(std::string_view key) {
  JV* value = property(key);
  if (value == nullptr) missing(key, this);
  return value;
}

// Shares the mutable walk, which changes nothing; the result is handed back as const.
JV const* JV::find(JVPointer const& pointer) const { return const_cast<JV*>(this)->find(pointer); }

// An empty pointer returns this node. Each token steps into an object by key or an array by index;
// a scalar, a valueless node or a missing step ends the walk with null.
JV* JV::find(JVPointer const& pointer) {
  JV* node = this;
  for (std::string const& token : pointer.tokens()) {
    if (node->isValueless()) return nullptr;
    if (auto* members = std::get_if<ObjectValue>(&node->value_)) {
      auto it = members->find(token);
      if (it == members->end()) return nullptr;
      node = it->second;
    } else if (auto* items = std::get_if<ArrayValue>(&node->value_)) {
      // walkArray can throw std::invalid_argument for a token with no digits, and that exception
      // leaves find.
      node = walkArray(*items, token);
    } else {
      return nullptr;
    }
    if (node == nullptr) return nullptr;
  }
  return node;
}

// other must not be null. The variant's alternative is compared before any value is read, so a
// string and a number differ without converting either.
bool JV::equal(JV const* other) const {
  if (other == this) return true;
  if (value_.valueless_by_exception()) corvane::unreachable("valueless node", __FILE__, __LINE__);
  if (other->value_.index() != value_.index()) return false;
  switch (type()) {
    case Type::Null:
      return true;
    case Type::Boolean:
      return booleanValue() == other->booleanValue();
    case Type::Number:
      return numberValue().compare(other->numberValue()) == 0;
    case Type::String:
      return stringValue() == other->stringValue();
    case Type::Array: {
      auto const& a = arrayValue();
      auto const& b = other->arrayValue();
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i]->equal(b[i])) return false;
      }
      return true;
    }
    case Type::Object: {
      auto const& a = objectValue();
      auto const& b = other->objectValue();
      if (a.size() != b.size()) return false;
      // Members are compared pairwise in iteration order, so both objects must iterate their keys
      // in the same sequence, not merely hold the same keys.
      for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || !ia->second->equal(ib->second)) return false;
      }
      return true;
    }
  }
  corvane::unreachable("unknown node type", __FILE__, __LINE__);
}

// Non-numbers fall back to equal. Example: a long 1 and a double 1.0 subtract to 0 and match;
// since the tolerance is absolute, values of magnitude 1 or more match only when exactly equal.
bool JV::equalCoalesceInt(JV const* other) const {
  auto const* mine = std::get_if<number::Number>(&value_);
  auto const* theirs = std::get_if<number::Number>(&other->value_);
  if (mine == nullptr || theirs == nullptr) return equal(other);
  // Integers compare exactly (no 64-bit wrap between Long and ULong); the tolerance is for doubles
  // only.
  bool const involvesDouble = mine->isFloat() || theirs->isFloat();
  if (!involvesDouble) return mine->compare(*theirs) == 0;
  number::Number difference(*mine);
  difference -= *theirs;
  return std::fabs(difference.toDouble()) < std::numeric_limits<double>::epsilon();
}

// Each kind starts from its own seed, 0 to 5, so null and false, or [] and {}, start apart;
// containers mix in their size and then each child in order, the order equal compares in.
std::uint64_t JV::hash() const {
  if (value_.valueless_by_exception()) corvane::unreachable("valueless node", __FILE__, __LINE__);
  switch (type()) {
    case Type::Null:
      return combine(0, 0);
    case Type::Boolean:
      return combine(1, booleanValue() ? 1 : 0);
    case Type::Number:
      return combine(2, numberValue().hash());
    case Type::String:
      return combine(3, std::hash<std::string_view>()(stringValue()));
    case Type::Array: {
      auto const& items = arrayValue();
      std::uint64_t h = combine(4, items.size());
      for (JV const* item : items) h = combine(h, item->hash());
      return h;
    }
    case Type::Object: {
      auto const& members = objectValue();
      std::uint64_t h = combine(5, members.size());
      for (auto const& [key, value] : members) {
        h = combine(h, std::hash<std::string_view>()(key));
        h = combine(h, value->hash());
      }
      return h;
    }
  }
  corvane::unreachable("unknown node type", __FILE__, __LINE__);
}

namespace {

// Looks the key up on object: absent gives null, or JVError when required; present but rejected by
// accept gives JVError such as "An integer value is expected for 'n'.", carrying the object rather
// than the value.
template <typename Accept>
JV const* typedMember(JV const* object, char const* key, bool required, Accept accept,
                      char const* expected) {
  std::string const name = requireKey(key);
  JV const* value = object->property(name);
  if (value == nullptr) {
    if (required) missing(name, object);
    return nullptr;
  }
  if (!accept(value))
    throw JVError(std::string(expected) + " value is expected for '" + name + "'.", object);
  return value;
}

bool isBool(JV const* v) { return v->isBoolean(); }
bool isInt(JV const* v) { return v->isInteger(); }
bool isNum(JV const* v) { return v->isNumber(); }
bool isStr(JV const* v) { return v->isString(); }
bool isArr(JV const* v) { return v->isArray(); }
bool isObj(JV const* v) { return v->isObject(); }

}  // namespace

JV const* JV::optionalBooleanProperty(char const* key) const {
  return typedMember(this, key, false, isBool, "A boolean");
}
JV const* JV::optionalIntegerProperty(char const* key) const {
  return typedMember(this, key, false, isInt, "An integer");
}
JV const* JV::optionalNumericProperty(char const* key) const {
  return typedMember(this, key, false, isNum, "A numeric");
}
JV const* JV::optionalStringProperty(char const* key) const {
  return typedMember(this, key, false, isStr, "A string");
}
JV const* JV::optionalArrayProperty(char const* key) const {
  return typedMember(this, key, false, isArr, "An array");
}
JV const* JV::optionalObjectProperty(char const* key) const {
  return typedMember(this, key, false, isObj, "An object");
}
JV const* JV::booleanProperty(char const* key) const {
  return typedMember(this, key, true, isBool, "A boolean");
}
JV const* JV::numericProperty(char const* key) const {
  return typedMember(this, key, true, isNum, "A numeric");
}
JV const* JV::stringProperty(char const* key) const {
  return typedMember(this, key, true, isStr, "A string");
}
JV const* JV::arrayProperty(char const* key) const {
  return typedMember(this, key, true, isArr, "An array");
}
JV const* JV::objectProperty(char const* key) const {
  return typedMember(this, key, true, isObj, "An object");
}
// The required accessors return a node or throw, so their result is dereferenced without a null
// check.
bool JV::booleanPropertyValue(char const* key) const {
  return booleanProperty(key)->booleanValue();
}
JVString const& JV::stringPropertyValue(char const* key) const {
  return stringProperty(key)->stringValue();
}
// Any number is accepted, not only integers, and converted through toLong.
long JV::integerPropertyValue(char const* key) const {
  return numericProperty(key)->numberValue().toLong();
}

void JV::setNull() {
  // Setters clear first, so an array's or object's children are deleted before the new scalar
  // replaces them.
  clear();
  value_ = nullptr;
}

void JV::setBoolean(bool value) {
  clear();
  value_ = value;
}

void JV::setNumericValue(long value) { setNumericValue(number::Number(value)); }
void JV::setNumericValue(unsigned long value) { setNumericValue(number::Number(value)); }
void JV::setNumericValue(double value) { setNumericValue(number::Number(value)); }

void JV::setNumericValue(number::Number const& value) {
  clear();
  // An existing Number is assigned in place; any other kind is replaced through emplace.
  if (auto* number = std::get_if<number::Number>(&value_)) {
    *number = value;
  } else {
    value_.emplace<number::Number>(value);
  }
}

void JV::setString(std::string_view value) {
  clear();
  if (auto* text = std::get_if<JVString>(&value_)) {
    *text = value;
  } else {
    value_.emplace<JVString>(value);
  }
}

void JV::setObject() {
  // Already an object: its members and their order are kept, not reset.
  if (isObject()) return;
  clear();
  value_.emplace<ObjectValue>();
}

void JV::setArray() {
  if (isArray()) return;
  clear();
  value_.emplace<ArrayValue>();
}

void JV::clear() noexcept {
  // The recorded order outlives the members it was recorded from, as a list.
  if (auto const* members = std::get_if<ObjectValue>(&value_)) {
    // Converting only when a recorded order exists keeps objects that never had one from getting
    // an empty list.
    if (members->recordedCount() > 0) listedKeyOrder();
  }
  clearAt(0);
}

// Trees from the readers are at most a thousand levels deep and are destroyed recursively, which is
// fastest; anything deeper (built in memory) switches to a work list so the stack cannot overflow.
void JV::clearAt(int depth) noexcept {
  // 1100 levels leaves room above the readers' thousand before the work list takes over.
  constexpr int kRecursionLimit = 1100;
  if (depth > kRecursionLimit) {
    clearIteratively();
    return;
  }
  // Children go last to first, each after its own children: the reverse of the order a reader
  // made them in. The node pool hands blocks out last released first, so the next document read
  // gets the same blocks in the same order, one after another in memory.
  if (auto* items = std::get_if<ArrayValue>(&value_)) {
    for (auto it = items->rbegin(); it != items->rend(); ++it) {
      if (*it == nullptr) continue;
      // Each child is cleared here with the running depth before delete, so its destructor's own
      // clearAt(0) finds nothing and the count does not restart from zero.
      if ((*it)->isArray() || (*it)->isObject()) (*it)->clearAt(depth + 1);
      delete *it;
    }
    items->clear();
  } else if (auto* members = std::get_if<ObjectValue>(&value_)) {
    JVMembers::Entry const* entries = members->sourceEntries();
    // Members are visited through their source entries, from the last of size() entries back to
    // the first.
    for (std::size_t i = members->size(); i > 0; --i) {
      JV* value = entries[i - 1].member.second;
      if (value == nullptr) continue;
      if (value->isArray() || value->isObject()) value->clearAt(depth + 1);
      delete value;
    }
    members->clear();
  }
}

// Every descendant is detached from its container and queued before it is deleted, so no call
// recurses however deep the tree is.
void JV::clearIteratively() noexcept {
  std::vector<JV*> pending;
  auto takeChildren = [&pending](JV& node) {
    if (auto* items = std::get_if<ArrayValue>(&node.value_)) {
      for (JV* item : *items) {
        if (item != nullptr) pending.push_back(item);
      }
      items->clear();
    } else if (auto* members = std::get_if<ObjectValue>(&node.value_)) {
      for (auto& member : *members) {
        if (member.second != nullptr) pending.push_back(member.second);
      }
      members->clear();
    }
  };
  takeChildren(*this);
  while (!pending.empty()) {
    JV* node = pending.back();
    pending.pop_back();
    takeChildren(*node);
    delete node;  // its own clear() finds nothing left to do
  }
}

// The array takes ownership of item; no parent link is set until the document rebuilds.
void JV::add(JV* item) { arrayValue().push_back(item); }

namespace {

template <typename... Args>
JV* appendNew(JV& array, Args&&... args) {
  // Fetching the items first makes a non-array fail before a node is allocated; the unique_ptr
  // frees the node if push_back throws.
  auto& items = array.arrayValue();
  auto node = std::make_unique<JV>(std::forward<Args>(args)...);
  items.push_back(node.get());
  return node.release();
}

template <typename... Args>
JV* storeNew(JV& object, std::string_view key, Args&&... args) {
  object.objectValue();  // the kind check comes before anything is built
  auto node = std::make_unique<JV>(std::forward<Args>(args)...);
  // If setProperty throws, the unique_ptr frees the new node.
  object.setProperty(key, node.get());
  return node.release();
}

}  // namespace

JV* JV::addNull() { return appendNew(*this); }
JV* JV::addBool(bool value) { return appendNew(*this, value); }
JV* JV::addInt(long value) { return appendNew(*this, value); }
JV* JV::addInt(unsigned long value) { return appendNew(*this, value); }
JV* JV::addFloat(double value) { return appendNew(*this, value); }
JV* JV::addNumber(number::Number const& value) { return appendNew(*this, value); }
JV* JV::addString(char const* value) {
  // The null check comes before appendNew, so no node is built for it.
  if (value == nullptr) throw std::logic_error("Null string");
  return appendNew(*this, JVString(value));
}
JV* JV::addString(std::string_view value) { return appendNew(*this, value); }
JV* JV::addArray() { return appendNew(*this, Array); }
JV* JV::addObject() { return appendNew(*this, Object); }

// Adds the key or overwrites its slot; the object owns whatever it holds and deletes it when
// cleared or removed. Storing the same pointer again changes nothing.
void JV::setProperty(std::string_view key, JV* value) {
  auto& members = objectValue();
  auto [it, inserted] = members.try_emplace(key, value);
  if (!inserted) {
    // The earlier value leaves the tree without being destroyed; it forgets its old place so that
    // it never reaches back into a container it no longer belongs to.
    if (it->second != nullptr && it->second != value) it->second->parent_ = nullptr;
    it->second = value;
  }
}

JV* JV::setNullProperty(std::string_view key) { return storeNew(*this, key); }
JV* JV::setBoolProperty(std::string_view key, bool value) { return storeNew(*this, key, value); }
JV* JV::setIntProperty(std::string_view key, long value) { return storeNew(*this, key, value); }
JV* JV::setUIntProperty(std::string_view key, unsigned long value) {
  return storeNew(*this, key, value);
}
JV* JV::setFloatProperty(std::string_view key, double value) { return storeNew(*this, key, value); }
JV* JV::setNumberProperty(std::string_view key, number::Number const& value) {
  return storeNew(*this, key, value);
}
JV* JV::setStringProperty(std::string_view key, std::string_view value) {
  return storeNew(*this, key, value);
}
JV* JV::setArrayProperty(std::string_view key) { return storeNew(*this, key, Array); }
JV* JV::setObjectProperty(std::string_view key) { return storeNew(*this, key, Object); }

// Deletes the member's value; an absent key is ignored.
void JV::removeProperty(std::string_view key) {
  auto& members = objectValue();
  auto it = members.find(key);
  if (it == members.end()) return;
  // A recorded key keeps its place in the order, as it would if the key came back.
  if (members.sourceIndex(it) < members.recordedCount()) listedKeyOrder();
  JV* value = it->second;
  members.erase(it);
  delete value;
}

void JV::removeAt(std::uint64_t index) {
  auto& items = arrayValue();
  // at throws std::out_of_range for an index past the end, before anything is erased or deleted.
  JV* item = items.at(index);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  delete item;
}

// If cloneTo throws, the unique_ptr deletes the partial copy.
JV* JV::clone() const {
  auto copy = std::make_unique<JV>();
  cloneTo(copy.get());
  return copy.release();
}

void JV::cloneTo(JV* target) const {
  // Work list of (source, target) pairs instead of recursion: copies of deep trees stay off the
  // stack.
  std::vector<std::pair<JV const*, JV*>> pending{{this, target}};
  while (!pending.empty()) {
    auto [source, into] = pending.back();
    pending.pop_back();
    // A valueless source leaves its target as it was.
    if (source->isValueless()) continue;
    switch (source->type()) {
      case Type::Null:
        into->setNull();
        break;
      case Type::Boolean:
        into->setBoolean(source->booleanValue());
        break;
      case Type::Number:
        into->setNumericValue(source->numberValue());
        break;
      case Type::String:
        into->setString(source->stringValue());
        break;
      case Type::Array: {
        into->setArray();
        // Each item gets a null placeholder now and its value when its pair is popped, so the copy
        // keeps the source's item order although the work list runs last first.
        for (JV const* item : source->arrayValue()) pending.emplace_back(item, into->addNull());
        break;
      }
      case Type::Object: {
        into->setObject();
        for (auto const& [key, value] : source->objectValue()) {
          // The slot is stored under its key before it is filled, so the copy's members are
          // created in the source's iteration order.
          JV* slot = new JV();
          into->setProperty(key, slot);
          pending.emplace_back(value, slot);
        }
        break;
      }
    }
  }
}

// Maps each kind to its lower-case name; any other value is unreachable.
char const* jvNodeType(JV::Type type) {
  switch (type) {
    case JV::Type::Null:
      return "null";
    case JV::Type::Boolean:
      return "boolean";
    case JV::Type::Number:
      return "number";
    case JV::Type::String:
      return "string";
    case JV::Type::Array:
      return "array";
    case JV::Type::Object:
      return "object";
  }
  corvane::unreachable("unknown node type", __FILE__, __LINE__);
}

}  // namespace corvane::jv
