// The schema reader: one Schema Object (boolean or object form) and every sub-schema below it.
// Plain keywords of the wrong kind are recorded and skipped; the structural ones (sub-schema
// lists and maps, "$schema", "format", "nullable", the numeric bounds) stop the schema, and the
// failure becomes one issue at the nearest guarded step outside the schema tree.

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "corvane/jv/jv.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_dialect.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/xml.h"
#include "reader/parser.h"
#include "reader/parser_templates.h"
#include "reader/prefetch.h"
#include "reader/schema_keys.h"
#include "reader/value_kind.h"

namespace corvane::openapi {

using reader::Keyword;
using reader::SchemaKeys;
using reader::ValueKind;

namespace reader {

namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, static_cast<std::size_t>(Keyword::count)> kKeywordNames = {
    "$id",
    "$schema",
    "type",
    "const",
    "enum",
    "title",
    "description",
    "$comment",
    "$anchor",
    "$dynamicAnchor",
    "$dynamicRef",
    "$vocabulary",
    "default",
    "deprecated",
    "readOnly",
    "writeOnly",
    "$defs",
    "definitions",
    "nullable",
    "format",
    "multipleOf",
    "maximum",
    "exclusiveMaximum",
    "minimum",
    "exclusiveMinimum",
    "maxLength",
    "minLength",
    "pattern",
    "contentEncoding",
    "contentMediaType",
    "contentSchema",
    "maxItems",
    "minItems",
    "uniqueItems",
    "prefixItems",
    "items",
    "additionalItems",
    "contains",
    "maxContains",
    "minContains",
    "unevaluatedItems",
    "maxProperties",
    "minProperties",
    "required",
    "properties",
    "patternProperties",
    "additionalProperties",
    "propertyNames",
    "dependentRequired",
    "dependentSchemas",
    "unevaluatedProperties",
    "$ref",
    "allOf",
    "oneOf",
    "anyOf",
    "not",
    "if",
    "then",
    "else",
    "examples",
    "example",
    "discriminator",
    "xml",
    "externalDocs",
};

}  // namespace

// Returns the member unchanged when it is absent (null) or of the wanted kind. Otherwise it throws
// a jv::JVError positioned at the enclosing object, not the member, and that ends the current
// schema unless a guarded step catches it.
jv::JV const* checkedMember(jv::JV const* object, jv::JV const* value, std::string_view key,
                            ValueKind kind) {
  if (value == nullptr || isOfKind(value, kind)) return value;
  throw jv::JVError(memberKindMessage(kind, key), object);
}

SchemaKeys::SchemaKeys(jv::JV const* object) : object_(object) {
  // The name table is built once, on first use. Each name maps to the Keyword at its index in
  // kKeywordNames, so that array must stay in the enumeration's order, or every lookup lands in
  // the wrong slot.
  static std::unordered_map<std::string_view, Keyword> const kKeywords = [] {
    std::unordered_map<std::string_view, Keyword> keywords;
    for (std::size_t index = 0; index < kKeywordNames.size(); ++index) {
      keywords.emplace(kKeywordNames[index], static_cast<Keyword>(index));
    }
    return keywords;
  }();
  // One pass over the object fills values_ by keyword. Members that are not keywords are dropped,
  // except that an "x-" prefix ("x-foo", or "x-" itself, but not "x") marks the schema as having
  // extensions.
  for (auto const& [key, value] : object->objectValue()) {
    auto const found = kKeywords.find(key);
    if (found != kKeywords.end()) {
      // The keywords' values are read next.
      __builtin_prefetch(value);
      values_[static_cast<std::size_t>(found->second)] = value;
    } else if (key.size() > 1 && key[0] == 'x' && key[1] == '-') {
      extensions_ = true;
    }
  }
}

// Looks the text up by its position in kKeywordNames, so Keyword::type gives "type".
std::string_view SchemaKeys::name(Keyword keyword) {
  return kKeywordNames[static_cast<std::size_t>(keyword)];
}

// Each optional accessor returns null for an absent keyword and throws through checkedMember for a
// wrong kind; none of them records an issue itself.
jv::JV const* SchemaKeys::optionalBoolean(Keyword keyword) const {
  return checkedMember(object_, value(keyword), name(keyword), ValueKind::boolean);
}

jv::JV const* SchemaKeys::optionalInteger(Keyword keyword) const {
  return checkedMember(object_, value(keyword), name(keyword), ValueKind::integer);
}

jv::JV const* SchemaKeys::optionalNumeric(Keyword keyword) const {
  return checkedMember(object_, value(keyword), name(keyword), ValueKind::numeric);
}

jv::JV const* SchemaKeys::optionalString(Keyword keyword) const {
  return checkedMember(object_, value(keyword), name(keyword), ValueKind::string);
}

jv::JV const* SchemaKeys::optionalArray(Keyword keyword) const {
  return checkedMember(object_, value(keyword), name(keyword), ValueKind::array);
}

jv::JV const* SchemaKeys::optionalObject(Keyword keyword) const {
  return checkedMember(object_, value(keyword), name(keyword), ValueKind::object);
}

// An absent keyword falls to the object's own stringProperty lookup, which decides how a missing
// name is handled. A present one is kind-checked like the optional forms.
jv::JV const* SchemaKeys::requiredString(Keyword keyword) const {
  if (!has(keyword)) return object_->stringProperty(std::string(name(keyword)).c_str());
  return optionalString(keyword);
}

}  // namespace reader

// An absent keyword returns before guarded. A value of the wrong kind throws inside guarded, is
// recorded on the node, and the schema goes on with its next keyword.
template <typename T>
void Parser::readStringKeyword(SchemaKeys const& keys, Keyword keyword, T* node,
                               void (T::*setter)(std::string const&)) {
  if (!keys.has(keyword)) return;
  guarded(node, keys.object(), [&] {
    if (jv::JV const* value = keys.optionalString(keyword)) {
      (node->*setter)(setterText(value->stringValue()));
    }
  });
}

template <typename T>
void Parser::readBooleanKeyword(SchemaKeys const& keys, Keyword keyword, T* node,
                                void (T::*setter)(bool)) {
  if (!keys.has(keyword)) return;
  guarded(node, keys.object(), [&] {
    if (jv::JV const* value = keys.optionalBoolean(keyword)) (node->*setter)(value->booleanValue());
  });
}

// The value must be an integer, and reader::countValue then turns it into the unsigned count, all
// within the same guarded step, so either failure is recorded and skipped.
template <typename T>
void Parser::readUIntKeyword(SchemaKeys const& keys, Keyword keyword, T* node,
                             void (T::*setter)(unsigned long)) {
  if (!keys.has(keyword)) return;
  guarded(node, keys.object(), [&] {
    if (jv::JV const* value = keys.optionalInteger(keyword)) {
      (node->*setter)(reader::countValue(value, SchemaKeys::name(keyword)));
    }
  });
}

void Parser::readSchema(jv::JV const* value, Schema* schema) {
  // Anything other than a boolean or an object is recorded as an issue, and the schema gets no
  // mapping.
  if (!value->isBoolean() && !value->isObject()) {
    addIssue(schema, value, "Schema must be an object or boolean" + placeName(value));
    return;
  }
  // true leaves the schema as it was created, while false gives it a not sub-schema through
  // setNot.
  if (value->isBoolean()) {
    result_->addMapping(schema, value);
    if (!value->booleanValue()) schema->setNot();
    return;
  }
  // SchemaKeys indexes the object's members once, and every keyword reader below shares that
  // index.
  readSchemaObject(SchemaKeys(value), schema);
}

// Order matters in places: types are read before nullable, and the "$ref" alias before the allOf
// list. Steps that are not guarded throw on a structural keyword of the wrong kind, ending the
// whole schema.
void Parser::readSchemaObject(SchemaKeys const& keys, Schema* schema) {
  jv::JV const* const object = keys.object();
  result_->addMapping(schema, object);
  readStringKeyword(keys, Keyword::id, schema, &Schema::setId);
  // A "$schema" that is not a string throws. A string the dialect registry does not know is only
  // recorded, and no dialect is set.
  if (jv::JV const* dialect = keys.optionalString(Keyword::dialect)) {
    std::string const uri(dialect->stringValue());
    if (SchemaDialect const* known = dialects_->get(uri)) {
      schema->setDialect(known);
    } else {
      addIssue(schema, dialect, "Unknown schema dialect: " + uri);
    }
  }
  readSchemaType(schema, keys);
  readSchemaEnumAndConst(schema, keys);
  // Extensions are read only when the SchemaKeys constructor saw an "x-" member.
  if (keys.hasExtensions()) readExtensions(object, schema);
  readStringKeyword(keys, Keyword::title, schema, &Schema::setTitle);
  readStringKeyword(keys, Keyword::description, schema, &Schema::setDescription);
  readStringKeyword(keys, Keyword::comment, schema, &Schema::setComment);
  readStringKeyword(keys, Keyword::anchor, schema, &Schema::setAnchor);
  readStringKeyword(keys, Keyword::dynamicAnchor, schema, &Schema::setDynamicAnchor);
  readStringKeyword(keys, Keyword::dynamicRef, schema, &Schema::setDynamicRef);
  readStringKeyword(keys, Keyword::vocabulary, schema, &Schema::setVocabulary);
  // "default" may hold any JSON value, so no kind check is made.
  if (jv::JV const* defaultValue = keys.value(Keyword::defaultValue)) {
    schema->borrowDefaultValue(defaultValue);
  }
  readBooleanKeyword(keys, Keyword::deprecated, schema, &Schema::setDeprecated);
  readBooleanKeyword(keys, Keyword::readOnly, schema, &Schema::setReadOnly);
  readBooleanKeyword(keys, Keyword::writeOnly, schema, &Schema::setWriteOnly);
  readSchemaDefinitions(schema, keys);
  // Must follow readSchemaType, because it asks hasType(Null) of the types already read.
  readSchemaNullable(schema, keys);
  readSchemaFormat(schema, keys);
  readSchemaNumericKeywords(schema, keys);
  readSchemaStringKeywords(schema, keys);
  readSchemaArrayKeywords(schema, keys);
  readSchemaObjectKeywords(schema, keys);
  readSchemaCompositeKeywords(schema, keys);
  readSchemaConditionalKeywords(schema, keys);
  readSchemaExamples(schema, keys);
  // The single "example" (3.0's way, still allowed later) is kept so that a rewrite keeps it.
  if (jv::JV const* example = keys.value(Keyword::example)) {
    schema->borrowSingleExample(example);
  }
  // Discriminator, xml and externalDocs each run in their own guarded step, so a failure in one is
  // recorded and the other two are still read.
  guarded(schema, object, [&] {
    if (jv::JV const* discriminator = keys.optionalObject(Keyword::discriminator)) {
      readDiscriminator(discriminator, schema);
    }
  });
  guarded(schema, object, [&] {
    if (jv::JV const* xml = keys.optionalObject(Keyword::xml)) {
      readXML(xml, schema);
    }
  });
  guarded(schema, object, [&] {
    if (jv::JV const* docs = keys.optionalObject(Keyword::externalDocs)) {
      readExternalDocs(docs, schema);
    }
  });
}

void Parser::readSchemaType(Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const type = keys.value(Keyword::type);
  if (type == nullptr) return;
  // Types already on the schema are dropped first, so only the listed ones remain, and a "type" of
  // the wrong kind leaves the schema with none.
  schema->clearTypes();
  // An unknown name stops the schema; the issue points at the name rather than the enclosing
  // object.
  auto const addType = [&](jv::JV const* name) {
    try {
      schema->addType(name->stringValue());
    } catch (std::invalid_argument const& error) {
      throw jv::JVError(error.what(), name);
    }
  };
  // A single string adds one type. An array adds each string in order and records an issue for
  // every other item, so ["string", 5] keeps string and reports 5.
  if (type->isString()) {
    addType(type);
    return;
  }
  if (!type->isArray()) {
    // A type that is neither a string nor an array is recorded, and the schema goes on with its
    // types cleared.
    addIssue(schema, type, "Expected string or array value for schema type");
    return;
  }
  for (jv::JV const* name : type->arrayValue()) {
    if (name->isString()) {
      addType(name);
    } else {
      addIssue(schema, name, "Expected string value for schema type");
    }
  }
}

// "nullable" (3.0, also tolerated in 3.1) is kept as written. Beside a type it adds the type null
// after the listed types; alone it names no type, and making it "type": "null" would turn a
// schema such as {"nullable": true, "oneOf": [...]} into one that only null satisfies. A type
// list that names null already says it all, so the keyword adds nothing there.
void Parser::readSchemaNullable(Schema* schema, SchemaKeys const& keys) {
  // A non-boolean "nullable" throws, and false changes nothing. {"nullable": true} only sets the
  // flag; {"type": "string", "nullable": true} gives string, then null, plus the flag; {"type":
  // ["string", "null"], "nullable": true} changes nothing.
  jv::JV const* const nullable = keys.optionalBoolean(Keyword::nullable);
  if (nullable == nullptr || !nullable->booleanValue()) return;
  if (!keys.has(Keyword::type)) {
    schema->setNullable(true);
  } else if (!schema->hasType(SchemaType::Null)) {
    schema->addType(SchemaType::Null);
    schema->setNullable(true);
  }
}

void Parser::readSchemaEnumAndConst(Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const object = keys.object();
  jv::JV const* const constant = keys.value(Keyword::constant);
  // In 3.1 a const is stored as a single enum value. In 3.0 it is recorded as an issue and
  // dropped.
  if (constant != nullptr) {
    if (is30_) {
      addIssue(schema, object, "const keyword is only supported in OpenAPI 3.1");
    } else {
      schema->borrowEnum(constant);
    }
  }
  jv::JV const* const values = keys.value(Keyword::enumeration);
  if (values == nullptr) return;
  // With both keywords present the enum is not read, so in 3.1 the const alone stays.
  if (constant != nullptr) {
    addIssue(schema, object, "const and enum keywords are mutually exclusive");
    return;
  }
  // An "enum" that is not an array is skipped without an issue.
  if (!values->isArray()) return;
  // An empty list accepts nothing; dropping it would rewrite the schema as one that accepts all.
  if (values->arrayValue().empty()) schema->setEmptyEnum();
  for (jv::JV const* value : values->arrayValue()) schema->borrowEnum(value);
}

void Parser::readSchemaDefinitions(Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const object = keys.object();
  jv::JV const* definitions = nullptr;
  // "$defs" wins when both keywords are present: the conflict is recorded and "definitions" is not
  // read. A value that is not an object throws.
  if (keys.has(Keyword::defs)) {
    if (keys.has(Keyword::definitions)) {
      addIssue(schema, object, "definitions and $defs are mutually exclusive");
    }
    definitions = keys.optionalObject(Keyword::defs);
  } else {
    definitions = keys.optionalObject(Keyword::definitions);
  }
  if (definitions == nullptr) return;
  // Both spellings are mapped under "definitions".
  result_->addMapping(schema, "definitions", definitions);
  for (auto const& [name, value] : definitions->objectValue()) {
    // Each definition goes through readSchema, so one that is neither a boolean nor an object is
    // recorded and the rest are still read.
    readSchema(value, schema->addDefinition(setterText(name)));
  }
}

void Parser::readSchemaFormat(Schema* schema, SchemaKeys const& keys) {
  // A non-string "format" throws. An unknown name is recorded, and no format is set.
  jv::JV const* const format = keys.optionalString(Keyword::format);
  if (format == nullptr) return;
  std::string const name(format->stringValue());
  if (SchemaFormat const* known = formats_->get(name)) {
    schema->setFormat(known);
  } else {
    addIssue(schema, format, "Unknown format: " + name);
  }
}

void Parser::readSchemaNumericKeywords(Schema* schema, SchemaKeys const& keys) {
  // 3.0 makes "minimum"/"maximum" exclusive with a boolean, 3.1 gives the bound as a number.
  // 3.1 documents written in the older style (a number bound with "exclusiveMinimum": true) are
  // common; they mean the bound itself, exclusive, which the numeric form says without loss.
  auto const readExclusive = [&](Keyword keyword, Keyword boundKeyword, auto&& setBoolean,
                                 auto&& setNumber) {
    // Cases by version and kind: in 3.0 a boolean sets the flag; in 3.1 a number sets the bound.
    // In 3.1, true copies the numeric bound, so {"minimum": 5, "exclusiveMinimum": true} gives
    // exclusiveMinimum 5, while false does nothing. Every other combination is recorded as an
    // issue.
    jv::JV const* const value = keys.value(keyword);
    if (value == nullptr) return;
    if (is30_ && value->isBoolean()) {
      setBoolean(value->booleanValue());
    } else if (!is30_ && value->isNumber()) {
      setNumber(value->numberValue());
    } else if (!is30_ && value->isBoolean()) {
      // The bound is read raw, without a kind check, so a bound that is missing or not a number
      // turns the true case into an issue.
      jv::JV const* const bound = keys.value(boundKeyword);
      if (value->booleanValue() && bound != nullptr && bound->isNumber()) {
        setNumber(bound->numberValue());
      } else if (value->booleanValue()) {
        addIssue(schema, value, "Expected numeric value");
      }
    } else {
      addIssue(schema, value, is30_ ? "Expected boolean value" : "Expected numeric value");
    }
  };
  // multipleOf, maximum and minimum must be numeric; otherwise optionalNumeric throws and the
  // schema ends.
  if (jv::JV const* value = keys.optionalNumeric(Keyword::multipleOf)) {
    schema->setMultipleOf(value->numberValue());
  }
  if (jv::JV const* value = keys.optionalNumeric(Keyword::maximum)) {
    schema->setMaximum(value->numberValue());
  }
  // The maximum is set before its exclusive form, so in the 3.1 true case the maximum and the
  // exclusive maximum hold the same number.
  readExclusive(
      Keyword::exclusiveMaximum, Keyword::maximum,
      [&](bool exclusive) { schema->setExclusiveMaximum(exclusive); },
      [&](number::Number const& bound) { schema->setExclusiveMaximum(bound); });
  if (jv::JV const* value = keys.optionalNumeric(Keyword::minimum)) {
    schema->setMinimum(value->numberValue());
  }
  readExclusive(
      Keyword::exclusiveMinimum, Keyword::minimum,
      [&](bool exclusive) { schema->setExclusiveMinimum(exclusive); },
      [&](number::Number const& bound) { schema->setExclusiveMinimum(bound); });
}

void Parser::readSchemaStringKeywords(Schema* schema, SchemaKeys const& keys) {
  // Lengths must be integers and are converted by countValue, with each failure recorded against
  // its own keyword.
  readUIntKeyword(keys, Keyword::maxLength, schema, &Schema::setMaxLength);
  readUIntKeyword(keys, Keyword::minLength, schema, &Schema::setMinLength);
  readStringKeyword(keys, Keyword::pattern, schema, &Schema::setPattern);
  // The model refuses encodings and media types it does not know: an issue, nothing stored.
  if (jv::JV const* encoding = keys.optionalString(Keyword::contentEncoding)) {
    try {
      schema->setContentEncoding(setterText(encoding->stringValue()));
    } catch (std::runtime_error const& error) {
      addIssue(schema, encoding, error.what());
    }
  }
  if (jv::JV const* mediaType = keys.optionalString(Keyword::contentMediaType)) {
    try {
      schema->setContentMediaType(setterText(mediaType->stringValue()));
    } catch (std::runtime_error const& error) {
      addIssue(schema, mediaType, error.what());
    }
  }
  // readSubSchema receives two callbacks, one that creates the inline sub-schema and one that
  // stores a reference to a target schema, and it decides which one to use.
  if (jv::JV const* value = keys.value(Keyword::contentSchema)) {
    readSubSchema(
        value, [&] { return schema->setContentSchema(); },
        [&](Schema* target) { return schema->setContentSchemaRef(target); });
  }
}

void Parser::readSchemaArrayKeywords(Schema* schema, SchemaKeys const& keys) {
  readUIntKeyword(keys, Keyword::maxItems, schema, &Schema::setMaxItems);
  readUIntKeyword(keys, Keyword::minItems, schema, &Schema::setMinItems);
  readBooleanKeyword(keys, Keyword::uniqueItems, schema, &Schema::setUniqueItems);
  // Prefix items keep array order, with one addPrefixItem or addPrefixItemRef per entry. A
  // non-array value throws.
  if (jv::JV const* items = keys.optionalArray(Keyword::prefixItems)) {
    for (jv::JV const* item : items->arrayValue()) {
      readSubSchema(
          item, [&] { return schema->addPrefixItem(); },
          [&](Schema* target) { return schema->addPrefixItemRef(target); });
    }
  }
  // "items" and "additionalItems" are both read, whatever the document's version.
  if (jv::JV const* value = keys.value(Keyword::items)) {
    readSubSchema(
        value, [&] { return schema->setItems(); },
        [&](Schema* target) { return schema->setItemsRef(target); });
  }
  if (jv::JV const* value = keys.value(Keyword::additionalItems)) {
    readSubSchema(
        value, [&] { return schema->setAdditionalItems(); },
        [&](Schema* target) { return schema->setAdditionalItemsRef(target); });
  }
  if (jv::JV const* value = keys.value(Keyword::contains)) {
    readSubSchema(
        value, [&] { return schema->setContains(); },
        [&](Schema* target) { return schema->setContainsRef(target); });
  }
  readUIntKeyword(keys, Keyword::maxContains, schema, &Schema::setMaxContains);
  readUIntKeyword(keys, Keyword::minContains, schema, &Schema::setMinContains);
  if (jv::JV const* value = keys.value(Keyword::unevaluatedItems)) {
    readSubSchema(
        value, [&] { return schema->setUnevaluatedItems(); },
        [&](Schema* target) { return schema->setUnevaluatedItemsRef(target); });
  }
}

void Parser::readSchemaObjectKeywords(Schema* schema, SchemaKeys const& keys) {
  readUIntKeyword(keys, Keyword::maxProperties, schema, &Schema::setMaxProperties);
  readUIntKeyword(keys, Keyword::minProperties, schema, &Schema::setMinProperties);
  // Names in "required" that are not strings are skipped without an issue.
  if (jv::JV const* required = keys.optionalArray(Keyword::required)) {
    reader::prefetchValues(required);
    for (jv::JV const* name : required->arrayValue()) {
      if (name->isString()) schema->addRequired(setterText(name->stringValue()));
    }
  }
  if (jv::JV const* properties = keys.optionalObject(Keyword::properties)) {
    reader::prefetchValues(properties);
    // Each property is read under its own name, and the "properties" mapping is recorded only
    // after all of them.
    for (auto const& [key, value] : properties->objectValue()) {
      reader::prefetchMembers(value);
      // Captured through a reference of its own: clang before 16 cannot capture a binding.
      auto const& name = key;
      readSubSchema(
          value, [&] { return schema->addProperty(setterText(name)); },
          [&](Schema* target) { return schema->addPropertyRef(setterText(name), target); });
    }
    result_->addMapping(schema, "properties", properties);
  }
  if (jv::JV const* patterns = keys.optionalObject(Keyword::patternProperties)) {
    for (auto const& [key, value] : patterns->objectValue()) {
      // The pattern is copied once and shared by both callbacks.
      std::string const pattern(key);
      readSubSchema(
          value, [&] { return schema->addPatternProperty(pattern); },
          [&](Schema* target) { return schema->addPatternPropertyRef(pattern, target); });
    }
    result_->addMapping(schema, "patternProperties", patterns);
  }
  if (jv::JV const* value = keys.value(Keyword::additionalProperties)) {
    readSubSchema(
        value, [&] { return schema->setAdditionalProperties(); },
        [&](Schema* target) { return schema->setAdditionalPropertiesRef(target); });
  }
  if (jv::JV const* value = keys.value(Keyword::propertyNames)) {
    readSubSchema(
        value, [&] { return schema->setPropertyNames(); },
        [&](Schema* target) { return schema->setPropertyNamesRef(target); });
  }
  if (jv::JV const* dependencies = keys.optionalObject(Keyword::dependentRequired)) {
    // Each dependency list must be an array and each name a string. A wrong kind is recorded and
    // skipped, so {"a": ["b", 1]} keeps a to b and reports 1.
    for (auto const& [property, names] : dependencies->objectValue()) {
      if (!names->isArray()) {
        addIssue(schema, names, "Expected array value");
        continue;
      }
      for (jv::JV const* name : names->arrayValue()) {
        if (name->isString()) {
          schema->addDependentRequired(std::string(property), std::string(name->stringValue()));
        } else {
          addIssue(schema, name, "Expected string value");
        }
      }
    }
  }
  if (jv::JV const* dependencies = keys.optionalObject(Keyword::dependentSchemas)) {
    for (auto const& [key, value] : dependencies->objectValue()) {
      std::string const property(key);
      readSubSchema(
          value, [&] { return schema->setDependentSchema(property); },
          [&](Schema* target) { return schema->setDependentSchemaRef(property, target); });
    }
  }
  if (jv::JV const* value = keys.value(Keyword::unevaluatedProperties)) {
    readSubSchema(
        value, [&] { return schema->setUnevaluatedProperties(); },
        [&](Schema* target) { return schema->setUnevaluatedPropertiesRef(target); });
  }
}

// A schema read directly (a component or a definition) that holds "$ref" is an alias; it keeps
// the reference as the first "allOf" entry, which means the same and survives a rewrite.
void Parser::readSchemaAlias(Schema* schema, SchemaKeys const& keys) {
  // The reference is read inside guarded, so a "$ref" that is not a string, or a failure in
  // referenceSchema, is recorded on the schema and the composite lists are still read.
  jv::JV const* const object = keys.object();
  guarded(schema, object, [&] {
    if (jv::JV const* ref = keys.optionalString(Keyword::ref)) {
      referenceSchema(object, ref->stringValue(),
                      [&](Schema* target) { return schema->addAllOfRef(target); });
    }
  });
}

void Parser::readSchemaCompositeKeywords(Schema* schema, SchemaKeys const& keys) {
  // Runs first, so the "$ref" target becomes the first allOf entry, ahead of any entry listed in
  // "allOf" itself.
  readSchemaAlias(schema, keys);
  // A list that is not an array throws. Each item goes through readSubSchema with the list's two
  // callbacks.
  auto const readList = [&](Keyword keyword, auto&& addInline, auto&& addReference) {
    jv::JV const* const list = keys.optionalArray(keyword);
    if (list == nullptr) return;
    reader::prefetchValues(list);
    for (jv::JV const* item : list->arrayValue()) readSubSchema(item, addInline, addReference);
  };
  readList(
      Keyword::allOf, [&] { return schema->addAllOf(); },
      [&](Schema* target) { return schema->addAllOfRef(target); });
  readList(
      Keyword::oneOf, [&] { return schema->addOneOf(); },
      [&](Schema* target) { return schema->addOneOfRef(target); });
  readList(
      Keyword::anyOf, [&] { return schema->addAnyOf(); },
      [&](Schema* target) { return schema->addAnyOfRef(target); });
  if (jv::JV const* value = keys.value(Keyword::notSchema)) {
    readSubSchema(
        value, [&] { return schema->setNot(); },
        [&](Schema* target) { return schema->setNotRef(target); });
  }
}

void Parser::readSchemaConditionalKeywords(Schema* schema, SchemaKeys const& keys) {
  // if, then and else are read independently, so a then or an else is kept even without an if.
  if (jv::JV const* value = keys.value(Keyword::ifSchema)) {
    readSubSchema(
        value, [&] { return schema->setIfSchema(); },
        [&](Schema* target) { return schema->setIfSchemaRef(target); });
  }
  if (jv::JV const* value = keys.value(Keyword::thenSchema)) {
    readSubSchema(
        value, [&] { return schema->setThenSchema(); },
        [&](Schema* target) { return schema->setThenSchemaRef(target); });
  }
  if (jv::JV const* value = keys.value(Keyword::elseSchema)) {
    readSubSchema(
        value, [&] { return schema->setElseSchema(); },
        [&](Schema* target) { return schema->setElseSchemaRef(target); });
  }
}

void Parser::readSchemaExamples(Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const examples = keys.value(Keyword::examples);
  if (examples == nullptr) return;
  // JSON Schema's array form, the one 3.1 documents use: the values in order.
  if (examples->isArray()) {
    for (jv::JV const* value : examples->arrayValue()) schema->borrowExampleValue(value);
    return;
  }
  // Any other kind reaches optionalObject, which throws for a non-object and ends the schema; an
  // object's members become named examples.
  for (auto const& [name, value] : keys.optionalObject(Keyword::examples)->objectValue()) {
    schema->borrowExample(setterText(name), value);
  }
  // Only the object form gets a mapping.
  result_->addMapping(schema, "examples", examples);
}

void Parser::readDiscriminator(jv::JV const* object, Schema* schema) {
  // "propertyName" is required and is read before setDiscriminator, so when it fails no
  // discriminator is created and the failure is recorded by the guarded step in readSchemaObject.
  Discriminator* const discriminator =
      schema->setDiscriminator(std::string(object->stringPropertyValue("propertyName")));
  if (jv::JV const* mapping = object->optionalObjectProperty("mapping")) {
    // readMembers is given string as the kind of each mapping value, and each value it passes on
    // is stored under its key.
    readMembers(discriminator, mapping, ValueKind::string,
                [&](std::string_view key, jv::JV const* value) {
                  discriminator->setMapping(setterText(key), std::string(value->stringValue()));
                });
  }
  // The mapping is recorded after the members have been read.
  result_->addMapping(discriminator, object);
  readExtensions(object, discriminator);
}

void Parser::readXML(jv::JV const* object, Schema* schema) {
  // Every xml property is optional, and the node is mapped only after all of them have been read.
  XML* const xml = schema->setXml();
  readOptionalStringProperty(object, "name", xml, &XML::setName);
  readOptionalStringProperty(object, "namespace", xml, &XML::setXmlNamespace);
  readOptionalStringProperty(object, "prefix", xml, &XML::setPrefix);
  readOptionalBooleanProperty(object, "attribute", xml, &XML::setAttribute);
  readOptionalBooleanProperty(object, "wrapped", xml, &XML::setWrapped);
  readExtensions(object, xml);
  result_->addMapping(xml, object);
}

}  // namespace corvane::openapi
