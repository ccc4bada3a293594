#pragma once

// Which keywords a schema object holds, found in one pass over its members. Schemas hold a
// handful of the sixty-odd keywords the reader knows; asking the object for each of them would
// cost a lookup (and, for long names, a key string) per keyword and schema.

#include <bitset>
#include <cstddef>
#include <cstdint>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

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

class SchemaKeys {
 public:
  // `object` must be an object value.
  explicit SchemaKeys(jv::JV const* object);

  bool has(Keyword keyword) const { return present_.test(static_cast<std::size_t>(keyword)); }
  bool hasExtensions() const { return extensions_; }

 private:
  std::bitset<static_cast<std::size_t>(Keyword::count)> present_;
  bool extensions_ = false;
};

}  // namespace corvane::openapi::reader
