/*
 * Builds the messages for a value of the wrong kind, one for an object member and one for each
 * item of an array; both open with the same kind phrase and escape control characters in the
 * quoted name.
 */
#include "reader/value_kind.h"

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"

namespace corvane::openapi::reader {

namespace {

// As the message opens.
char const* expectedText(ValueKind kind) {
  // Every enumerator returns here, so the unreachable call below is reached only by a value cast
  // from outside the six kinds.
  switch (kind) {
    case ValueKind::boolean:
      return "A boolean";
    case ValueKind::integer:
      return "An integer";
    case ValueKind::numeric:
      return "A numeric";
    case ValueKind::string:
      return "A string";
    case ValueKind::array:
      return "An array";
    case ValueKind::object:
      return "An object";
  }
  corvane::unreachable("unknown value kind", __FILE__, __LINE__);
}

}  // namespace

// For kind object and key "default" this gives "An object value is expected for 'default'.".
std::string memberKindMessage(ValueKind kind, std::string_view key) {
  return std::string(expectedText(kind)) + " value is expected for '" +
         escapeControlCharacters(key) + "'.";
}

std::string itemKindMessage(ValueKind kind, std::string_view name) {
  return std::string(expectedText(kind)) + " value is expected for each item of '" +
         escapeControlCharacters(name) + "'.";
}

}  // namespace corvane::openapi::reader
