#include "corvane/openapi/schema_type.h"

#include <stdexcept>

#include "corvane/foundation/escape.h"

namespace corvane::openapi {

namespace {

constexpr unsigned kBitsPerType = 4;
constexpr std::uint64_t kTypeMask = 0xF;

}  // namespace

std::string_view schemaTypeToString(SchemaType type) {
  switch (type) {
    case SchemaType::Null:
      return "null";
    case SchemaType::Boolean:
      return "boolean";
    case SchemaType::Object:
      return "object";
    case SchemaType::Array:
      return "array";
    case SchemaType::Number:
      return "number";
    case SchemaType::String:
      return "string";
    case SchemaType::Integer:
      return "integer";
  }
  // A value cast in from outside the enumeration (a corrupted or foreign number).
  throw std::invalid_argument("Invalid schema type");
}

SchemaType schemaTypeFromString(std::string_view text) {
  for (SchemaType const type : allSchemaTypes) {
    if (schemaTypeToString(type) == text) return type;
  }
  throw std::invalid_argument("Invalid schema type: " + escapeControlCharacters(text));
}

SchemaType SchemaTypeSet::at(std::size_t index) const {
  auto const shift = static_cast<unsigned>(kListShift + kBitsPerType * index);
  return static_cast<SchemaType>((word_ >> shift) & kTypeMask);
}

void SchemaTypeSet::add(SchemaType type) {
  if (has(type)) return;
  // The places past the count are always zero (removal shifts zeros in), so the new value is
  // simply or-ed into the first free place.
  std::size_t const count = size();
  auto const shift = static_cast<unsigned>(kListShift + kBitsPerType * count);
  word_ |= static_cast<std::uint64_t>(type) << shift;
  word_ |= memberBit(type);
  word_ = (word_ & ~kCountMask) | (count + 1);
}

void SchemaTypeSet::remove(SchemaType type) {
  for (std::size_t index = 0; index < size(); ++index) {
    if (at(index) == type) {
      removeAt(index);
      return;
    }
  }
}

void SchemaTypeSet::removeAt(std::size_t index) {
  std::size_t const count = size();
  SchemaType const removed = at(index);
  std::uint64_t const list = word_ >> kListShift;
  std::uint64_t const belowMask = (std::uint64_t{1} << (kBitsPerType * index)) - 1;
  // The values above the removed one move down by one place.
  std::uint64_t const above = list >> (kBitsPerType * (index + 1));
  std::uint64_t const newList = (list & belowMask) | (above << (kBitsPerType * index));
  std::uint64_t const mask = (word_ >> kMaskShift) & 0xFF;
  std::uint64_t const newMask = mask & ~(std::uint64_t{1} << static_cast<unsigned>(removed));
  word_ = (newList << kListShift) | (newMask << kMaskShift) | (count - 1);
}

}  // namespace corvane::openapi
