#pragma once

// The seven JSON Schema types that "type" may name, and the ordered set of them a schema holds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace corvane::openapi {

// The values fit in four bits: they index the membership mask of SchemaTypeSet.
enum class SchemaType : std::uint8_t {
  Null = 0,
  Boolean = 1,
  Object = 2,
  Array = 3,
  Number = 4,
  String = 5,
  Integer = 6,
};

inline constexpr std::array<SchemaType, 7> allSchemaTypes = {
    SchemaType::Null,   SchemaType::Boolean, SchemaType::Object, SchemaType::Array,
    SchemaType::Number, SchemaType::String,  SchemaType::Integer};

// The lower-case text of the type; a value outside the enumeration throws std::invalid_argument
// "Invalid schema type".
std::string_view schemaTypeToString(SchemaType type);
// Exact, case-sensitive match of the seven texts; any other text throws std::invalid_argument
// "Invalid schema type: " followed by the text.
SchemaType schemaTypeFromString(std::string_view text);

// The distinct types of a schema's "type", in the order they were added (the writer keeps that
// order). Packed into one word: bits 0-3 the count, bits 4-11 the membership mask (bit 4 + n for
// the type of value n), bits 12-63 the values, four bits each, first one lowest.
class SchemaTypeSet {
 public:
  constexpr SchemaTypeSet() = default;

  std::size_t size() const { return static_cast<std::size_t>(word_ & kCountMask); }
  bool empty() const { return size() == 0; }
  bool has(SchemaType type) const { return (word_ & memberBit(type)) != 0; }
  // The type at `index`, which must be below size().
  SchemaType at(std::size_t index) const;
  std::uint64_t word() const { return word_; }

  // Appends the type when it is absent; a present type keeps its place.
  void add(SchemaType type);
  // Takes the type out, closing the gap; nothing when absent.
  void remove(SchemaType type);
  // Takes out the type at `index`, which must be below size().
  void removeAt(std::size_t index);
  void clear() { word_ = 0; }

  // Reads the types in order; they are computed from the word, so it answers values.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = SchemaType;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SchemaType;

    Iterator() = default;
    Iterator(SchemaTypeSet const* set, std::size_t index) : set_(set), index_(index) {}
    SchemaType operator*() const { return set_->at(index_); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator const before = *this;
      ++index_;
      return before;
    }
    bool operator==(Iterator const& other) const { return index_ == other.index_; }
    bool operator!=(Iterator const& other) const { return index_ != other.index_; }

   private:
    SchemaTypeSet const* set_ = nullptr;
    std::size_t index_ = 0;
  };
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, size()); }

  bool operator==(SchemaTypeSet const& other) const = default;

 private:
  static constexpr std::uint64_t kCountMask = 0xF;
  static constexpr unsigned kMaskShift = 4;
  static constexpr unsigned kListShift = 12;

  static std::uint64_t memberBit(SchemaType type) {
    return std::uint64_t{1} << (kMaskShift + static_cast<unsigned>(type));
  }

  std::uint64_t word_ = 0;
};

}  // namespace corvane::openapi
