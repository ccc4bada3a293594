#pragma once

// The kinds of value that the places of a document take, and how a value of another kind is
// reported: in the words of the value layer's typed accessors ("An object value is expected for
// 'default'."), so that a message reads the same whichever check found it.

#include <cstdint>
#include <string>
#include <string_view>

#include "corvane/jv/jv.h"

namespace corvane::openapi::reader {

enum class ValueKind : std::uint8_t { boolean, integer, numeric, string, array, object };

// Inline: the schema reader asks it for every keyword it reads.
inline bool isOfKind(jv::JV const* value, ValueKind kind) {
  switch (kind) {
    case ValueKind::boolean:
      return value->isBoolean();
    case ValueKind::integer:
      return value->isInteger();
    case ValueKind::numeric:
      return value->isNumber();
    case ValueKind::string:
      return value->isString();
    case ValueKind::array:
      return value->isArray();
    case ValueKind::object:
      return value->isObject();
  }
  return false;
}

// "An object value is expected for 'default'."
std::string memberKindMessage(ValueKind kind, std::string_view key);
// "An object value is expected for each item of 'tags'."
std::string itemKindMessage(ValueKind kind, std::string_view name);

}  // namespace corvane::openapi::reader
