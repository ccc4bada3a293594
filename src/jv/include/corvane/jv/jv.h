#pragma once

// One node of a JSON or YAML document: its source position, a value of one of six kinds and its
// place in the document. Nodes own their children through plain pointers, so moving a subtree moves
// one pointer.

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "corvane/jv/block_allocator.h"
#include "corvane/jv/jv_members.h"
#include "corvane/jv/jv_string.h"
#include "corvane/jv/pos.h"
#include "corvane/number/number.h"

namespace corvane::jv {

class JV;
class JVPointer;

// Thrown for a missing or wrongly typed value; `node` locates it (the object asked, for member
// accessors).
class JVError : public std::runtime_error {
 public:
  JVError(std::string const& message, JV const* where) : std::runtime_error(message), node(where) {}
  JV const* node;
};

// Reading or changing a node as a kind it does not hold.
class JVBadAccess : public std::bad_variant_access {
 public:
  char const* what() const noexcept override { return "Unexpected index"; }
};

class JV {
 public:
  enum class Type : std::int32_t {
    Null = 0,
    Boolean = 1,
    Number = 2,
    String = 3,
    Array = 4,
    Object = 5
  };
  struct ArrayTag {};
  struct ObjectTag {};
  static constexpr ArrayTag Array{};
  static constexpr ObjectTag Object{};

  using ArrayValue = std::vector<JV*, PoolAllocator<JV*>>;
  using ObjectValue = JVMembers;
  using Value =
      std::variant<std::nullptr_t, bool, number::Number, JVString, ArrayValue, ObjectValue>;

  JV() = default;
  JV(std::nullptr_t) {}
  JV(bool value) : value_(value) {}
  JV(short value);
  JV(int value);
  JV(long value);
  JV(long long value);
  JV(unsigned short value);
  JV(unsigned int value);
  JV(unsigned long value);
  JV(unsigned long long value);
  JV(double value);
  JV(number::Number const& value);
  JV(number::Number&& value);
  JV(char const* value);  // null throws std::logic_error
  JV(std::string_view value) : value_(JVString(value)) {}
  JV(JVString&& value) : value_(std::move(value)) {}
  JV(ArrayTag) : value_(ArrayValue()) {}
  JV(ObjectTag) : value_(ObjectValue()) {}
  ~JV();

  JV(JV const&) = delete;
  JV& operator=(JV const&) = delete;

  // Nodes come from a free list of fixed-size blocks: documents hold hundreds of thousands of them.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  // Kind and value access; the wrong kind throws JVBadAccess ("Unexpected index").
  Type type() const { return static_cast<Type>(value_.index()); }
  bool isNull() const { return value_.index() == 0; }
  bool isBoolean() const { return value_.index() == 1; }
  bool isNumber() const { return value_.index() == 2; }
  bool isString() const { return value_.index() == 3; }
  bool isArray() const { return value_.index() == 4; }
  bool isObject() const { return value_.index() == 5; }
  bool isValueless() const { return value_.valueless_by_exception(); }

  bool& booleanValue() { return get<bool>(); }
  bool const& booleanValue() const { return get<bool>(); }
  number::Number& numberValue() { return get<number::Number>(); }
  number::Number const& numberValue() const { return get<number::Number>(); }
  JVString& stringValue() { return get<JVString>(); }
  JVString const& stringValue() const { return get<JVString>(); }
  ArrayValue& arrayValue() { return get<ArrayValue>(); }
  ArrayValue const& arrayValue() const { return get<ArrayValue>(); }
  ObjectValue& objectValue() { return get<ObjectValue>(); }
  ObjectValue const& objectValue() const { return get<ObjectValue>(); }

  Pos const& pos() const { return pos_; }
  // This node's position, or else that of the nearest container holding it that has one (YAML
  // gives scalars none); unset when none has. Follows the same links as `pointer`.
  Pos const& nearestPos() const;
  // The RFC 6901 text of this node's place, as its document's last pointer rebuild saw it; empty
  // for the root and for nodes no rebuild has reached. Built on demand from the parent links of the
  // rebuild.
  std::string pointer() const;

  // Queries.
  std::size_t size() const;
  bool isInteger() const;
  JV const* property(std::string_view key) const;
  JV* property(std::string_view key);
  bool hasProperty(std::string_view key) const;
  JV const* requiredProperty(std::string_view key) const;
  JV* requiredProperty(std::string_view key);
  JV const* find(JVPointer const& pointer) const;
  JV* find(JVPointer const& pointer);
  bool equal(JV const* other) const;
  bool equalCoalesceInt(JV const* other) const;
  std::uint64_t hash() const;

  // Typed member accessors; the error's node is this object.
  JV const* optionalBooleanProperty(char const* key) const;
  JV const* optionalIntegerProperty(char const* key) const;
  JV const* optionalNumericProperty(char const* key) const;
  JV const* optionalStringProperty(char const* key) const;
  JV const* optionalArrayProperty(char const* key) const;
  JV const* optionalObjectProperty(char const* key) const;
  JV const* booleanProperty(char const* key) const;
  JV const* numericProperty(char const* key) const;
  JV const* stringProperty(char const* key) const;
  JV const* arrayProperty(char const* key) const;
  JV const* objectProperty(char const* key) const;
  bool booleanPropertyValue(char const* key) const;
  JVString const& stringPropertyValue(char const* key) const;
  long integerPropertyValue(char const* key) const;

  // Changing the value.
  void setNull();
  void setBoolean(bool value);
  void setNumericValue(long value);
  void setNumericValue(unsigned long value);
  void setNumericValue(double value);
  void setNumericValue(number::Number const& value);
  void setString(std::string_view value);
  void setObject();
  void setArray();
  void clear() noexcept;

  // Arrays; the array owns what it receives and keeps what it builds.
  void add(JV* item);
  JV* addNull();
  JV* addBool(bool value);
  JV* addInt(long value);
  JV* addInt(unsigned long value);
  JV* addFloat(double value);
  JV* addNumber(number::Number const& value);
  JV* addString(char const* value);
  JV* addString(std::string_view value);
  JV* addArray();
  JV* addObject();

  // Objects. A replaced value leaves the tree without being destroyed.
  void setProperty(std::string_view key, JV* value);
  JV* setNullProperty(std::string_view key);
  JV* setBoolProperty(std::string_view key, bool value);
  JV* setIntProperty(std::string_view key, long value);
  JV* setUIntProperty(std::string_view key, unsigned long value);
  JV* setFloatProperty(std::string_view key, double value);
  JV* setNumberProperty(std::string_view key, number::Number const& value);
  JV* setStringProperty(std::string_view key, std::string_view value);
  JV* setArrayProperty(std::string_view key);
  JV* setObjectProperty(std::string_view key);

  void removeProperty(std::string_view key);
  void removeAt(std::uint64_t index);

  // Deep copies; copied nodes have no position and no pointer.
  JV* clone() const;
  void cloneTo(JV* target) const;

 private:
  friend class JVDoc;
  friend struct JVAccess;

  void clearAt(int depth) noexcept;
  // The order of the keys when it was set or changed through the document, kept in a side table
  // (see key_lists.h); null while an object's members record it themselves (see
  // JVMembers::recordedCount) or there is none.
  std::vector<std::string>* keyList() const;
  // That list, made from the recorded members when there is none yet: needed before the order
  // changes in a way the members alone cannot record.
  std::vector<std::string>& listedKeyOrder() const;
  void clearIteratively() noexcept;

  template <typename T>
  T& get() {
    if (T* value = std::get_if<T>(&value_)) return *value;
    throw JVBadAccess();
  }
  template <typename T>
  T const& get() const {
    if (T const* value = std::get_if<T>(&value_)) return *value;
    throw JVBadAccess();
  }

  Pos pos_;
  Value value_;
  // Set by the document's pointer rebuild: the container this node sat in then (null for the root
  // and for nodes no rebuild reached). Pointer texts are derived from it on demand instead of
  // stored per node.
  JV const* parent_ = nullptr;
};

// "null", "boolean", "number", "string", "array" or "object".
char const* jvNodeType(JV::Type type);

}  // namespace corvane::jv
