#pragma once

// Which keywords a schema object holds and their values, found in one pass over its members.
// Schemas hold a handful of the sixty-odd keywords the reader knows; asking the object for each of
// them would cost a lookup (and, for long names, a key string) per keyword and schema.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "corvane/jv/jv.h"
#include "reader/value_kind.h"

namespace corvane::openapi::reader {

enum class Keyword : std::uint8_t {
  id,
  dialect,
  type,
  constant,
  enumeration,
  title,
  description,
  comment,
  anchor,
  dynamicAnchor,
  dynamicRef,
  vocabulary,
  defaultValue,
  deprecated,
  readOnly,
  writeOnly,
  defs,
  definitions,
  nullable,
  format,
  multipleOf,
  maximum,
  exclusiveMaximum,
  minimum,
  exclusiveMinimum,
  maxLength,
  minLength,
  pattern,
  contentEncoding,
  contentMediaType,
  contentSchema,
  maxItems,
  minItems,
  uniqueItems,
  prefixItems,
  items,
  additionalItems,
  contains,
  maxContains,
  minContains,
  unevaluatedItems,
  maxProperties,
  minProperties,
  required,
  properties,
  patternProperties,
  additionalProperties,
  propertyNames,
  dependentRequired,
  dependentSchemas,
  unevaluatedProperties,
  ref,
  allOf,
  oneOf,
  anyOf,
  notSchema,
  ifSchema,
  thenSchema,
  elseSchema,
  examples,
  example,
  discriminator,
  xml,
  externalDocs,
  count,
};

// A member of `object` named `key` (null when absent) when it is of the kind asked for; another
// kind throws the JVError that the object's own typed member accessors throw, at the object.
jv::JV const* checkedMember(jv::JV const* object, jv::JV const* value, std::string_view key,
                            ValueKind kind);

class SchemaKeys {
 public:
  // `object` must be an object value; it must outlive the keys.
  explicit SchemaKeys(jv::JV const* object);

  // The keyword as a schema writes it: "type", "$ref", ...
  static std::string_view name(Keyword keyword);

  jv::JV const* object() const { return object_; }
  bool has(Keyword keyword) const { return value(keyword) != nullptr; }
  bool hasExtensions() const { return extensions_; }
  // The keyword's value; null when absent.
  jv::JV const* value(Keyword keyword) const { return values_[static_cast<std::size_t>(keyword)]; }
  // The keyword's value when it is of the kind named; null when absent. Another kind throws as the
  // object's typed member accessors do.
  jv::JV const* optionalBoolean(Keyword keyword) const;
  jv::JV const* optionalInteger(Keyword keyword) const;
  jv::JV const* optionalNumeric(Keyword keyword) const;
  jv::JV const* optionalString(Keyword keyword) const;
  jv::JV const* optionalArray(Keyword keyword) const;
  jv::JV const* optionalObject(Keyword keyword) const;
  // The same for a keyword that must be present: its absence throws as the object's required
  // member accessors do.
  jv::JV const* requiredString(Keyword keyword) const;

 private:
  jv::JV const* object_;
  // Each keyword's value, found in the one pass over the members.
  std::array<jv::JV const*, static_cast<std::size_t>(Keyword::count)> values_{};
  bool extensions_ = false;
};

}  // namespace corvane::openapi::reader
