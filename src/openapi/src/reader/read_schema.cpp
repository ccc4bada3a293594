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
#include "reader/schema_keys.h"

namespace corvane::openapi {

using reader::Keyword;
using reader::SchemaKeys;

namespace reader {

SchemaKeys::SchemaKeys(jv::JV const* object) {
  static std::unordered_map<std::string_view, Keyword> const kKeywords = {
      {"$id", Keyword::id},
      {"$schema", Keyword::dialect},
      {"type", Keyword::type},
      {"const", Keyword::constant},
      {"enum", Keyword::enumeration},
      {"title", Keyword::title},
      {"description", Keyword::description},
      {"$comment", Keyword::comment},
      {"$anchor", Keyword::anchor},
      {"$dynamicAnchor", Keyword::dynamicAnchor},
      {"$dynamicRef", Keyword::dynamicRef},
      {"$vocabulary", Keyword::vocabulary},
      {"default", Keyword::defaultValue},
      {"deprecated", Keyword::deprecated},
      {"readOnly", Keyword::readOnly},
      {"writeOnly", Keyword::writeOnly},
      {"$defs", Keyword::defs},
      {"definitions", Keyword::definitions},
      {"nullable", Keyword::nullable},
      {"format", Keyword::format},
      {"multipleOf", Keyword::multipleOf},
      {"maximum", Keyword::maximum},
      {"exclusiveMaximum", Keyword::exclusiveMaximum},
      {"minimum", Keyword::minimum},
      {"exclusiveMinimum", Keyword::exclusiveMinimum},
      {"maxLength", Keyword::maxLength},
      {"minLength", Keyword::minLength},
      {"pattern", Keyword::pattern},
      {"contentEncoding", Keyword::contentEncoding},
      {"contentMediaType", Keyword::contentMediaType},
      {"contentSchema", Keyword::contentSchema},
      {"maxItems", Keyword::maxItems},
      {"minItems", Keyword::minItems},
      {"uniqueItems", Keyword::uniqueItems},
      {"prefixItems", Keyword::prefixItems},
      {"items", Keyword::items},
      {"additionalItems", Keyword::additionalItems},
      {"contains", Keyword::contains},
      {"maxContains", Keyword::maxContains},
      {"minContains", Keyword::minContains},
      {"unevaluatedItems", Keyword::unevaluatedItems},
      {"maxProperties", Keyword::maxProperties},
      {"minProperties", Keyword::minProperties},
      {"required", Keyword::required},
      {"properties", Keyword::properties},
      {"patternProperties", Keyword::patternProperties},
      {"additionalProperties", Keyword::additionalProperties},
      {"propertyNames", Keyword::propertyNames},
      {"dependentRequired", Keyword::dependentRequired},
      {"dependentSchemas", Keyword::dependentSchemas},
      {"unevaluatedProperties", Keyword::unevaluatedProperties},
      {"$ref", Keyword::ref},
      {"allOf", Keyword::allOf},
      {"oneOf", Keyword::oneOf},
      {"anyOf", Keyword::anyOf},
      {"not", Keyword::notSchema},
      {"if", Keyword::ifSchema},
      {"then", Keyword::thenSchema},
      {"else", Keyword::elseSchema},
      {"examples", Keyword::examples},
      {"example", Keyword::example},
      {"discriminator", Keyword::discriminator},
      {"xml", Keyword::xml},
      {"externalDocs", Keyword::externalDocs},
  };
  for (auto const& [key, value] : object->objectValue()) {
    auto const found = kKeywords.find(key);
    if (found != kKeywords.end()) {
      present_.set(static_cast<std::size_t>(found->second));
    } else if (key.size() > 1 && key[0] == 'x' && key[1] == '-') {
      extensions_ = true;
    }
  }
}

}  // namespace reader

void Parser::readSchema(jv::JV const* value, Schema* schema) {
  if (!value->isBoolean() && !value->isObject()) {
    addIssue(schema, value, "Schema must be an object or boolean");
    return;
  }
  result_->addMapping(schema, value);
  if (value->isBoolean()) {
    if (!value->booleanValue()) schema->setNot();
    return;
  }
  jv::JV const* const object = value;
  SchemaKeys const keys(object);
  if (keys.has(Keyword::id)) readOptionalStringProperty(object, "$id", schema, &Schema::setId);
  if (jv::JV const* dialect =
          (keys.has(Keyword::dialect) ? object->optionalStringProperty("$schema") : nullptr)) {
    if (SchemaDialect const* known = dialects_->get(dialect->stringValue())) {
      schema->setDialect(known);
    } else {
      addIssue(schema, dialect, "Unknown schema dialect: " + dialect->stringValue());
    }
  }
  readSchemaType(object, schema, keys);
  readSchemaEnumAndConst(object, schema, keys);
  if (keys.hasExtensions()) readExtensions(object, schema);
  if (keys.has(Keyword::title)) {
    readOptionalStringProperty(object, "title", schema, &Schema::setTitle);
  }
  if (keys.has(Keyword::description)) {
    readOptionalStringProperty(object, "description", schema, &Schema::setDescription);
  }
  if (keys.has(Keyword::comment)) {
    readOptionalStringProperty(object, "$comment", schema, &Schema::setComment);
  }
  if (keys.has(Keyword::anchor)) {
    readOptionalStringProperty(object, "$anchor", schema, &Schema::setAnchor);
  }
  if (keys.has(Keyword::dynamicAnchor)) {
    readOptionalStringProperty(object, "$dynamicAnchor", schema, &Schema::setDynamicAnchor);
  }
  if (keys.has(Keyword::dynamicRef)) {
    readOptionalStringProperty(object, "$dynamicRef", schema, &Schema::setDynamicRef);
  }
  if (keys.has(Keyword::vocabulary)) {
    readOptionalStringProperty(object, "$vocabulary", schema, &Schema::setVocabulary);
  }
  if (jv::JV const* defaultValue =
          (keys.has(Keyword::defaultValue) ? object->property("default") : nullptr)) {
    schema->borrowDefaultValue(defaultValue);
  }
  if (keys.has(Keyword::deprecated)) {
    readOptionalBooleanProperty(object, "deprecated", schema, &Schema::setDeprecated);
  }
  if (keys.has(Keyword::readOnly)) {
    readOptionalBooleanProperty(object, "readOnly", schema, &Schema::setReadOnly);
  }
  if (keys.has(Keyword::writeOnly)) {
    readOptionalBooleanProperty(object, "writeOnly", schema, &Schema::setWriteOnly);
  }
  readSchemaDefinitions(object, schema, keys);
  readSchemaNullable(object, schema, keys);
  readSchemaFormat(object, schema, keys);
  readSchemaNumericKeywords(object, schema, keys);
  readSchemaStringKeywords(object, schema, keys);
  readSchemaArrayKeywords(object, schema, keys);
  readSchemaObjectKeywords(object, schema, keys);
  readSchemaCompositeKeywords(object, schema, keys);
  readSchemaConditionalKeywords(object, schema, keys);
  readSchemaExamples(object, schema, keys);
  // The single "example" (3.0's way, still allowed later) is kept so that a rewrite keeps it.
  if (jv::JV const* example =
          (keys.has(Keyword::example) ? object->property("example") : nullptr)) {
    schema->borrowSingleExample(example);
  }
  guarded(schema, object, [&] {
    if (jv::JV const* discriminator =
            (keys.has(Keyword::discriminator) ? object->optionalObjectProperty("discriminator")
                                              : nullptr)) {
      readDiscriminator(discriminator, schema);
    }
  });
  guarded(schema, object, [&] {
    if (jv::JV const* xml =
            (keys.has(Keyword::xml) ? object->optionalObjectProperty("xml") : nullptr)) {
      readXML(xml, schema);
    }
  });
  guarded(schema, object, [&] {
    if (jv::JV const* docs =
            (keys.has(Keyword::externalDocs) ? object->optionalObjectProperty("externalDocs")
                                             : nullptr)) {
      readExternalDocs(docs, schema);
    }
  });
}

void Parser::readSchemaType(jv::JV const* object, Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const type = (keys.has(Keyword::type) ? object->property("type") : nullptr);
  if (type == nullptr) return;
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
  if (type->isString()) {
    addType(type);
    return;
  }
  if (!type->isArray()) {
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
void Parser::readSchemaNullable(jv::JV const* object, Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const nullable =
      (keys.has(Keyword::nullable) ? object->optionalBooleanProperty("nullable") : nullptr);
  if (nullable == nullptr || !nullable->booleanValue()) return;
  if (!keys.has(Keyword::type)) {
    schema->setNullable(true);
  } else if (!schema->hasType(SchemaType::Null)) {
    schema->addType(SchemaType::Null);
    schema->setNullable(true);
  }
}

void Parser::readSchemaEnumAndConst(jv::JV const* object, Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const constant =
      (keys.has(Keyword::constant) ? object->property("const") : nullptr);
  if (constant != nullptr) {
    if (is30_) {
      addIssue(schema, object, "const keyword is only supported in OpenAPI 3.1");
    } else {
      schema->borrowEnum(constant);
    }
  }
  jv::JV const* const values =
      (keys.has(Keyword::enumeration) ? object->property("enum") : nullptr);
  if (values == nullptr) return;
  if (constant != nullptr) {
    addIssue(schema, object, "const and enum keywords are mutually exclusive");
    return;
  }
  if (!values->isArray()) return;
  // An empty list accepts nothing; dropping it would rewrite the schema as one that accepts all.
  if (values->arrayValue().empty()) schema->setEmptyEnum();
  for (jv::JV const* value : values->arrayValue()) schema->borrowEnum(value);
}

void Parser::readSchemaDefinitions(jv::JV const* object, Schema* schema, SchemaKeys const& keys) {
  jv::JV const* definitions = nullptr;
  if (keys.has(Keyword::defs)) {
    if (keys.has(Keyword::definitions)) {
      addIssue(schema, object, "definitions and $defs are mutually exclusive");
    }
    definitions = (keys.has(Keyword::defs) ? object->optionalObjectProperty("$defs") : nullptr);
  } else {
    definitions =
        (keys.has(Keyword::definitions) ? object->optionalObjectProperty("definitions") : nullptr);
  }
  if (definitions == nullptr) return;
  result_->addMapping(schema, "definitions", definitions);
  for (auto const& [name, value] : definitions->objectValue()) {
    readSchema(value, schema->addDefinition(name));
  }
}

void Parser::readSchemaFormat(jv::JV const* object, Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const format =
      (keys.has(Keyword::format) ? object->optionalStringProperty("format") : nullptr);
  if (format == nullptr) return;
  if (SchemaFormat const* known = formats_->get(format->stringValue())) {
    schema->setFormat(known);
  } else {
    addIssue(schema, format, "Unknown format: " + format->stringValue());
  }
}

void Parser::readSchemaNumericKeywords(jv::JV const* object, Schema* schema,
                                       SchemaKeys const& keys) {
  // 3.0 makes "minimum"/"maximum" exclusive with a boolean, 3.1 gives the bound as a number.
  // 3.1 documents written in the older style (a number bound with "exclusiveMinimum": true) are
  // common; they mean the bound itself, exclusive, which the numeric form says without loss.
  auto const readExclusive = [&](Keyword keyword, char const* key, char const* boundKey,
                                 auto&& setBoolean, auto&& setNumber) {
    if (!keys.has(keyword)) return;
    jv::JV const* const value = object->property(key);
    if (is30_ && value->isBoolean()) {
      setBoolean(value->booleanValue());
    } else if (!is30_ && value->isNumber()) {
      setNumber(value->numberValue());
    } else if (!is30_ && value->isBoolean()) {
      jv::JV const* const bound = object->property(boundKey);
      if (value->booleanValue() && bound != nullptr && bound->isNumber()) {
        setNumber(bound->numberValue());
      } else if (value->booleanValue()) {
        addIssue(schema, value, "Expected numeric value");
      }
    } else {
      addIssue(schema, value, is30_ ? "Expected boolean value" : "Expected numeric value");
    }
  };
  if (jv::JV const* value =
          (keys.has(Keyword::multipleOf) ? object->optionalNumericProperty("multipleOf")
                                         : nullptr)) {
    schema->setMultipleOf(value->numberValue());
  }
  if (jv::JV const* value =
          (keys.has(Keyword::maximum) ? object->optionalNumericProperty("maximum") : nullptr)) {
    schema->setMaximum(value->numberValue());
  }
  readExclusive(
      Keyword::exclusiveMaximum, "exclusiveMaximum", "maximum",
      [&](bool exclusive) { schema->setExclusiveMaximum(exclusive); },
      [&](number::Number const& bound) { schema->setExclusiveMaximum(bound); });
  if (jv::JV const* value =
          (keys.has(Keyword::minimum) ? object->optionalNumericProperty("minimum") : nullptr)) {
    schema->setMinimum(value->numberValue());
  }
  readExclusive(
      Keyword::exclusiveMinimum, "exclusiveMinimum", "minimum",
      [&](bool exclusive) { schema->setExclusiveMinimum(exclusive); },
      [&](number::Number const& bound) { schema->setExclusiveMinimum(bound); });
}

void Parser::readSchemaStringKeywords(jv::JV const* object, Schema* schema,
                                      SchemaKeys const& keys) {
  if (keys.has(Keyword::maxLength)) {
    readOptionalUIntProperty(object, "maxLength", schema, &Schema::setMaxLength);
  }
  if (keys.has(Keyword::minLength)) {
    readOptionalUIntProperty(object, "minLength", schema, &Schema::setMinLength);
  }
  if (keys.has(Keyword::pattern)) {
    readOptionalStringProperty(object, "pattern", schema, &Schema::setPattern);
  }
  // The model refuses encodings and media types it does not know: an issue, nothing stored.
  if (jv::JV const* encoding =
          (keys.has(Keyword::contentEncoding) ? object->optionalStringProperty("contentEncoding")
                                              : nullptr)) {
    try {
      schema->setContentEncoding(encoding->stringValue());
    } catch (std::runtime_error const& error) {
      addIssue(schema, encoding, error.what());
    }
  }
  if (jv::JV const* mediaType =
          (keys.has(Keyword::contentMediaType) ? object->optionalStringProperty("contentMediaType")
                                               : nullptr)) {
    try {
      schema->setContentMediaType(mediaType->stringValue());
    } catch (std::runtime_error const& error) {
      addIssue(schema, mediaType, error.what());
    }
  }
  if (jv::JV const* value =
          (keys.has(Keyword::contentSchema) ? object->property("contentSchema") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setContentSchema(); },
        [&](Schema* target) { return schema->setContentSchemaRef(target); });
  }
}

void Parser::readSchemaArrayKeywords(jv::JV const* object, Schema* schema, SchemaKeys const& keys) {
  if (keys.has(Keyword::maxItems)) {
    readOptionalUIntProperty(object, "maxItems", schema, &Schema::setMaxItems);
  }
  if (keys.has(Keyword::minItems)) {
    readOptionalUIntProperty(object, "minItems", schema, &Schema::setMinItems);
  }
  if (keys.has(Keyword::uniqueItems)) {
    readOptionalBooleanProperty(object, "uniqueItems", schema, &Schema::setUniqueItems);
  }
  if (jv::JV const* items =
          (keys.has(Keyword::prefixItems) ? object->optionalArrayProperty("prefixItems")
                                          : nullptr)) {
    for (jv::JV const* item : items->arrayValue()) {
      readSubSchema(
          item, [&] { return schema->addPrefixItem(); },
          [&](Schema* target) { return schema->addPrefixItemRef(target); });
    }
  }
  if (jv::JV const* value = (keys.has(Keyword::items) ? object->property("items") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setItems(); },
        [&](Schema* target) { return schema->setItemsRef(target); });
  }
  if (jv::JV const* value =
          (keys.has(Keyword::additionalItems) ? object->property("additionalItems") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setAdditionalItems(); },
        [&](Schema* target) { return schema->setAdditionalItemsRef(target); });
  }
  if (jv::JV const* value =
          (keys.has(Keyword::contains) ? object->property("contains") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setContains(); },
        [&](Schema* target) { return schema->setContainsRef(target); });
  }
  if (keys.has(Keyword::maxContains)) {
    readOptionalUIntProperty(object, "maxContains", schema, &Schema::setMaxContains);
  }
  if (keys.has(Keyword::minContains)) {
    readOptionalUIntProperty(object, "minContains", schema, &Schema::setMinContains);
  }
  if (jv::JV const* value =
          (keys.has(Keyword::unevaluatedItems) ? object->property("unevaluatedItems") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setUnevaluatedItems(); },
        [&](Schema* target) { return schema->setUnevaluatedItemsRef(target); });
  }
}

void Parser::readSchemaObjectKeywords(jv::JV const* object, Schema* schema,
                                      SchemaKeys const& keys) {
  if (keys.has(Keyword::maxProperties)) {
    readOptionalUIntProperty(object, "maxProperties", schema, &Schema::setMaxProperties);
  }
  if (keys.has(Keyword::minProperties)) {
    readOptionalUIntProperty(object, "minProperties", schema, &Schema::setMinProperties);
  }
  if (jv::JV const* required =
          (keys.has(Keyword::required) ? object->optionalArrayProperty("required") : nullptr)) {
    for (jv::JV const* name : required->arrayValue()) {
      if (name->isString()) schema->addRequired(name->stringValue());
    }
  }
  if (jv::JV const* properties =
          (keys.has(Keyword::properties) ? object->optionalObjectProperty("properties")
                                         : nullptr)) {
    for (auto const& [name, value] : properties->objectValue()) {
      readSubSchema(
          value, [&] { return schema->addProperty(name); },
          [&](Schema* target) { return schema->addPropertyRef(name, target); });
    }
    result_->addMapping(schema, "properties", properties);
  }
  if (jv::JV const* patterns = (keys.has(Keyword::patternProperties)
                                    ? object->optionalObjectProperty("patternProperties")
                                    : nullptr)) {
    for (auto const& [pattern, value] : patterns->objectValue()) {
      readSubSchema(
          value, [&] { return schema->addPatternProperty(pattern); },
          [&](Schema* target) { return schema->addPatternPropertyRef(pattern, target); });
    }
    result_->addMapping(schema, "patternProperties", patterns);
  }
  if (jv::JV const* value =
          (keys.has(Keyword::additionalProperties) ? object->property("additionalProperties")
                                                   : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setAdditionalProperties(); },
        [&](Schema* target) { return schema->setAdditionalPropertiesRef(target); });
  }
  if (jv::JV const* value =
          (keys.has(Keyword::propertyNames) ? object->property("propertyNames") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setPropertyNames(); },
        [&](Schema* target) { return schema->setPropertyNamesRef(target); });
  }
  if (jv::JV const* dependencies = (keys.has(Keyword::dependentRequired)
                                        ? object->optionalObjectProperty("dependentRequired")
                                        : nullptr)) {
    for (auto const& [property, names] : dependencies->objectValue()) {
      if (!names->isArray()) {
        addIssue(schema, names, "Expected array value");
        continue;
      }
      for (jv::JV const* name : names->arrayValue()) {
        if (name->isString()) {
          schema->addDependentRequired(property, name->stringValue());
        } else {
          addIssue(schema, name, "Expected string value");
        }
      }
    }
  }
  if (jv::JV const* dependencies =
          (keys.has(Keyword::dependentSchemas) ? object->optionalObjectProperty("dependentSchemas")
                                               : nullptr)) {
    for (auto const& [property, value] : dependencies->objectValue()) {
      readSubSchema(
          value, [&] { return schema->setDependentSchema(property); },
          [&](Schema* target) { return schema->setDependentSchemaRef(property, target); });
    }
  }
  if (jv::JV const* value =
          (keys.has(Keyword::unevaluatedProperties) ? object->property("unevaluatedProperties")
                                                    : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setUnevaluatedProperties(); },
        [&](Schema* target) { return schema->setUnevaluatedPropertiesRef(target); });
  }
}

// A schema read directly (a component or a definition) that holds "$ref" is an alias; it keeps
// the reference as the first "allOf" entry, which means the same and survives a rewrite.
void Parser::readSchemaAlias(jv::JV const* object, Schema* schema, SchemaKeys const& keys) {
  guarded(schema, object, [&] {
    if (jv::JV const* ref =
            (keys.has(Keyword::ref) ? object->optionalStringProperty("$ref") : nullptr)) {
      referenceSchema(object, ref->stringValue(),
                      [&](Schema* target) { return schema->addAllOfRef(target); });
    }
  });
}

void Parser::readSchemaCompositeKeywords(jv::JV const* object, Schema* schema,
                                         SchemaKeys const& keys) {
  readSchemaAlias(object, schema, keys);
  auto const readList = [&](Keyword keyword, char const* key, auto&& addInline,
                            auto&& addReference) {
    if (!keys.has(keyword)) return;
    jv::JV const* const list = object->optionalArrayProperty(key);
    for (jv::JV const* item : list->arrayValue()) readSubSchema(item, addInline, addReference);
  };
  readList(
      Keyword::allOf, "allOf", [&] { return schema->addAllOf(); },
      [&](Schema* target) { return schema->addAllOfRef(target); });
  readList(
      Keyword::oneOf, "oneOf", [&] { return schema->addOneOf(); },
      [&](Schema* target) { return schema->addOneOfRef(target); });
  readList(
      Keyword::anyOf, "anyOf", [&] { return schema->addAnyOf(); },
      [&](Schema* target) { return schema->addAnyOfRef(target); });
  if (jv::JV const* value = (keys.has(Keyword::notSchema) ? object->property("not") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setNot(); },
        [&](Schema* target) { return schema->setNotRef(target); });
  }
}

void Parser::readSchemaConditionalKeywords(jv::JV const* object, Schema* schema,
                                           SchemaKeys const& keys) {
  if (jv::JV const* value = (keys.has(Keyword::ifSchema) ? object->property("if") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setIfSchema(); },
        [&](Schema* target) { return schema->setIfSchemaRef(target); });
  }
  if (jv::JV const* value = (keys.has(Keyword::thenSchema) ? object->property("then") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setThenSchema(); },
        [&](Schema* target) { return schema->setThenSchemaRef(target); });
  }
  if (jv::JV const* value = (keys.has(Keyword::elseSchema) ? object->property("else") : nullptr)) {
    readSubSchema(
        value, [&] { return schema->setElseSchema(); },
        [&](Schema* target) { return schema->setElseSchemaRef(target); });
  }
}

void Parser::readSchemaExamples(jv::JV const* object, Schema* schema, SchemaKeys const& keys) {
  jv::JV const* const examples =
      (keys.has(Keyword::examples) ? object->property("examples") : nullptr);
  if (examples == nullptr) return;
  // JSON Schema's array form, the one 3.1 documents use: the values in order.
  if (examples->isArray()) {
    for (jv::JV const* value : examples->arrayValue()) schema->borrowExampleValue(value);
    return;
  }
  for (auto const& [name, value] : object->objectProperty("examples")->objectValue()) {
    schema->borrowExample(name, value);
  }
  result_->addMapping(schema, "examples", examples);
}

void Parser::readDiscriminator(jv::JV const* object, Schema* schema) {
  Discriminator* const discriminator =
      schema->setDiscriminator(object->stringPropertyValue("propertyName"));
  if (jv::JV const* mapping = object->optionalObjectProperty("mapping")) {
    for (auto const& [key, value] : mapping->objectValue()) {
      discriminator->setMapping(key, value->stringValue());
    }
  }
  result_->addMapping(discriminator, object);
  readExtensions(object, discriminator);
}

void Parser::readXML(jv::JV const* object, Schema* schema) {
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
