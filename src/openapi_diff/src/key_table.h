#pragma once

// Which rule-document section and property each rule key stands for, and the shape of its rule.
// Shared by the property names that reports print and by the rule-document reader.

#include "corvane/openapi_diff/config_key.h"

namespace corvane::openapi_diff {

// How a key's rule is written and which fields of its rule word it can set.
enum class RuleShape {
  required,     // a word or {modify}: the modified fields only
  optional,     // a word or {add, remove, modify}
  conditional,  // as optional, each member may also be {if, then, else} on the boolean value
  container,    // a word or {add_item, remove_item, modify_item}: the item fields only
};

struct KeyInfo {
  char const* section;
  char const* property;  // null for a section-level key
  RuleShape shape;
};

// A key outside the enumeration is a contract failure.
KeyInfo const& keyInfo(ConfigKey key);

}  // namespace corvane::openapi_diff
