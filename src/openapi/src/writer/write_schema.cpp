// Writing the schemas of a document. What the model holds is written in the form the document's
// version allows: a 3.0 document gets "nullable" and never a type array, "const" or a boolean
// schema. References are written as reference objects, never followed, so cycles end by
// themselves.

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "corvane/foundation/assert.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_or_media_type.h"
#include "corvane/openapi/xml.h"
#include "writer/schema_keyword_writer.h"
#include "writer/schema_keywords.h"
#include "writer/write_slot.h"
#include "writer/writer.h"

namespace corvane::openapi {
namespace {

using SlotAccessor = Node const* (Schema::*)() const;

struct SchemaSlot {
  char const* key;
  SlotAccessor node;
};

constexpr std::array<SchemaSlot, 12> kSchemaSlots{{
    {"contentSchema", &Schema::contentSchemaNode},
    {"items", &Schema::itemsNode},
    {"additionalItems", &Schema::additionalItemsNode},
    {"contains", &Schema::containsNode},
    {"unevaluatedItems", &Schema::unevaluatedItemsNode},
    {"additionalProperties", &Schema::additionalPropertiesNode},
    {"propertyNames", &Schema::propertyNamesNode},
    {"unevaluatedProperties", &Schema::unevaluatedPropertiesNode},
    {"not", &Schema::notSchemaNode},
    {"if", &Schema::ifSchemaNode},
    {"then", &Schema::thenSchemaNode},
    {"else", &Schema::elseSchemaNode},
}};

using writer::kSchemaLists;
using writer::SchemaList;

void setTypeNames(SchemaTypeSet const& types, jv::JV* object) {
  if (types.empty()) return;
  if (types.size() == 1) {
    object->setStringProperty("type", schemaTypeToString(types.at(0)));
    return;
  }
  jv::JV* const names = object->setArrayProperty("type");
  for (SchemaType const type : types) names->addString(schemaTypeToString(type));
}

}  // namespace

void Writer::writeSchemaTypes(Schema const* schema, jv::JV* object) {
  SchemaTypeSet types = schema->types();
  // 3.0 has no type null and no type arrays: null is "nullable", with the other type or alone.
  // A schema read with "nullable" gets it back in either version, and the type null it brought
  // along goes with it; once the type set no longer allows null, there is nothing to write.
  bool const readNullable = schema->nullable() && (types.empty() || types.has(SchemaType::Null));
  if (readNullable || (is30_ && types.has(SchemaType::Null))) {
    types.remove(SchemaType::Null);
    object->setBoolProperty("nullable", true);
  }
  setTypeNames(types, object);
}

void Writer::writeSubSchema(Node const* node, jv::JV* object, std::string const& key) {
  writeSlot(node, object, key, &Writer::writeSchema);
}

void Writer::appendSubSchema(Node const* node, jv::JV* array) {
  if (isReference(node)) {
    writeReference(static_cast<Reference const*>(node), array);
    return;
  }
  writeSchema(static_cast<Schema const*>(node), array->addObject());
}

void Writer::writeSchemaSubSchemas(Schema const* schema, jv::JV* object) {
  for (SchemaSlot const& slot : kSchemaSlots) {
    if (Node const* node = (schema->*slot.node)()) writeSubSchema(node, object, slot.key);
  }
  for (SchemaList const& list : kSchemaLists) {
    SchemaPlaceList const& places = (schema->*list.list)();
    if (places.empty()) continue;
    jv::JV* const array = object->setArrayProperty(list.key);
    for (SchemaPlace const& place : places) appendSubSchema(place.get(), array);
  }
}

void Writer::writeSchemaMaps(Schema const* schema, jv::JV* object) {
  // Each map gets the key order recorded for it; the reader records the definitions under
  // "definitions" whichever key they came from.
  auto const writeMap = [&](SchemaPlaceMap const& map, char const* key, char const* orderName) {
    if (map.empty()) return;
    jv::JV* const entries = object->setObjectProperty(key);
    for (auto const& [name, place] : map) writeSubSchema(place.get(), entries, name);
    if (orderName != nullptr) appendKeys(entries, mapOrder(schema, orderName));
  };
  writeMap(schema->definitions(), "$defs", "definitions");
  writeMap(schema->properties(), "properties", "properties");
  writeMap(schema->patternProperties(), "patternProperties", "patternProperties");
  writeMap(schema->dependentSchemas(), "dependentSchemas", nullptr);
  if (!schema->examples().empty()) {
    jv::JV* const examples = object->setObjectProperty("examples");
    for (auto const& [name, value] : schema->examples())
      examples->setProperty(name, value->clone());
    copyPropertyOrder(schema, "examples", object);
  } else if (!schema->exampleValues().empty()) {
    jv::JV* const values = object->setArrayProperty("examples");
    for (auto const& value : schema->exampleValues()) values->add(value->clone());
  }
  if (schema->hasDependentRequired()) {
    // The pairs are ordered by property, then name: each array is built in byte order.
    jv::JV* const dependent = object->setObjectProperty("dependentRequired");
    for (auto const& [property, name] : schema->dependentRequired()) {
      jv::JV* names = dependent->property(property);
      if (names == nullptr) names = dependent->setArrayProperty(property);
      names->addString(name);
    }
  }
}

void Writer::writeSchema(Schema const* schema, jv::JV* object) {
  // Boolean schemas and "const" are 3.1 forms; a 3.0 document keeps objects and "enum".
  if (booleanSchemas && !is30_) {
    if (schema->isTruthy()) {
      object->setBoolean(true);
      return;
    }
    if (schema->isFalsy()) {
      object->setBoolean(false);
      return;
    }
  }
  writer::SchemaKeywordWriter<Writer>(*this).write(schema, object);
  copyPropertyOrder(schema, object);
}

bool Writer::writesEnumAsConst(Schema const* schema) const {
  return singleEnumAsConst && !is30_ && schema->enums().size() == 1;
}

void Writer::writeSchemaOrMediaType(SchemaOrMediaType const& holder, jv::JV* object) {
  switch (holder.schemaMode()) {
    case SchemaOrMediaType::SchemaMode::none:
      return;
    case SchemaOrMediaType::SchemaMode::schema:
      if (Node const* node = holder.schemaNode()) writeSubSchema(node, object, "schema");
      return;
    case SchemaOrMediaType::SchemaMode::mediaType: {
      auto const [name, mediaType] = holder.mediaType();
      jv::JV* const content = object->setObjectProperty("content");
      writeMediaType(mediaType, content->setObjectProperty(name));
      return;
    }
  }
  corvane::unreachable(nullptr, "src/openapi/src/writer", __LINE__);
}

}  // namespace corvane::openapi
