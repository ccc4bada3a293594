/*
 * Compiles "type" into a bit set, one bit per entry of validTypes, and tests a value's kind
 * against it. typeBit maps a name to its bit by position in validTypes, and the constructor ORs
 * the bits of all listed names. validate picks the bit for the value's kind and reports "type
 * mismatch" on a miss.
 */
#include "draft4/type_keyword.h"

#include <stdexcept>
#include <string>

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {
namespace {

constexpr std::uint8_t bitOf(std::size_t index) { return static_cast<std::uint8_t>(1u << index); }

// These positions must match validTypes, since typeBit derives bits from that array: "integer" is
// index 2, so kInteger is 4.
constexpr std::uint8_t kNull = bitOf(0);
constexpr std::uint8_t kBoolean = bitOf(1);
constexpr std::uint8_t kInteger = bitOf(2);
constexpr std::uint8_t kNumber = bitOf(3);
constexpr std::uint8_t kString = bitOf(4);
constexpr std::uint8_t kArray = bitOf(5);
constexpr std::uint8_t kObject = bitOf(6);

std::uint8_t typeBit(std::string_view name) {
  for (std::size_t index = 0; index < validTypes.size(); ++index) {
    if (name == validTypes[index]) return bitOf(index);
  }
  // A runtime_error, not a JVError, so it carries no location in the schema.
  throw std::runtime_error("Unknown type: " + std::string(name));
}

}  // namespace

TypeKeyword::TypeKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value) {
  if (value->isString()) {
    types_ = typeBit(value->stringValue());
    return;
  }
  if (!value->isArray()) throw jv::JVError("type must be a string or an array", value);
  for (jv::JV const* item : value->arrayValue()) {
    if (!item->isString()) throw jv::JVError("type array must contain only strings", item);
    // Repeated names set the same bit again, so ["string", "string"] behaves as "string".
    types_ |= typeBit(item->stringValue());
  }
}

void TypeKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                              JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<TypeKeyword>(context, keywords, schemaObject);
}

bool TypeKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  bool matches = false;
  switch (value->type()) {
    case jv::JV::Type::Null:
      matches = (types_ & kNull) != 0;
      break;
    case jv::JV::Type::Boolean:
      matches = (types_ & kBoolean) != 0;
      break;
    case jv::JV::Type::Number:
      // Example: with ["integer"], 2.5 fails because isInteger is false, while 3 passes.
      matches =
          (types_ & kNumber) != 0 || ((types_ & kInteger) != 0 && value->numberValue().isInteger());
      break;
    case jv::JV::Type::String:
      matches = (types_ & kString) != 0;
      break;
    case jv::JV::Type::Array:
      matches = (types_ & kArray) != 0;
      break;
    case jv::JV::Type::Object:
      matches = (types_ & kObject) != 0;
      break;
  }
  if (!matches) result.addIssue("type mismatch", value);
  return matches;
}

}  // namespace corvane::jv::schema::draft4
