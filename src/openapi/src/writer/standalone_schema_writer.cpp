#include "corvane/openapi/standalone_schema_writer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "corvane/foundation/assert.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pointer.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/xml.h"
#include "writer/schema_keyword_writer.h"
#include "writer/schema_keywords.h"
#include "writer/standalone_schema_writer.h"

namespace corvane::openapi {
namespace {

using SlotAccessor = Schema const* (Schema::*)() const;

struct SchemaSlot {
  char const* key;
  SlotAccessor schema;
};

// Followed to their schemas: a Reference gives its target, one without a target nothing.
constexpr std::array<SchemaSlot, 4> kSchemaSlots{{
    {"items", &Schema::items},
    {"additionalProperties", &Schema::additionalProperties},
    {"propertyNames", &Schema::propertyNames},
    {"not", &Schema::notSchema},
}};

using writer::kSchemaLists;
using writer::SchemaList;

// The schema behind a place; null for a Reference whose target is gone.
Schema const* placeSchema(SchemaPlace const& place) { return place->resolveNodeAs<Schema>(); }

// The deepest level of objects and arrays the JSON writer accepts; the document's root is level 1.
constexpr std::size_t kDeepestLevel = jv::JSONWriter::kMaxDepth - 1;

// Whether the schema was reached through a reference: one that does not lie inside the schema
// written above it, or a root that is a component schema (the components hold it).
bool isReferenced(Schema const* schema, Schema const* above) {
  if (above == nullptr) return dynamic_cast<Components const*>(schema->parent()) != nullptr;
  return schema->parent() != above;
}

// The name under which the schema is a component, if it is one.
std::optional<std::string> componentName(Schema const* schema) {
  auto const* components = dynamic_cast<Components const*>(schema->parent());
  if (components == nullptr) return std::nullopt;
  for (auto const& [name, component] : components->schemas()) {
    if (component.get() == schema) return name;
  }
  return std::nullopt;
}

// The "$ref" text by which the document refers to a schema that is no component (one under
// "paths", or inside a component), so that a reader can find it; the least in byte order when
// several texts name it, so that every run writes the same.
std::optional<std::string> referenceText(Schema const* schema) {
  std::optional<std::string> least;
  for (Reference const* reference : schema->references()) {
    std::optional<std::string> const& text = reference->pointerText();
    if (text && (!least || *text < *least)) least = text;
  }
  return least;
}

}  // namespace

void cutDeeperLevels(jv::JV* root) {
  std::vector<std::pair<jv::JV*, std::size_t>> pending{{root, 1}};
  while (!pending.empty()) {
    auto const [node, level] = pending.back();
    pending.pop_back();
    if (!node->isArray() && !node->isObject()) continue;
    if (level > kDeepestLevel) {
      node->setString(kCutMarker);
    } else if (node->isArray()) {
      for (jv::JV* item : node->arrayValue()) pending.emplace_back(item, level + 1);
    } else {
      for (auto const& [key, member] : node->objectValue()) pending.emplace_back(member, level + 1);
    }
  }
}

void writeToString(Schema const* schema, std::string& output, FileFormat format,
                   std::size_t maxInlinedReferences) {
  jv::JVDoc document;
  document.setRoot(jv::JV::Type::Object);
  StandaloneSchemaWriter writer(maxInlinedReferences);
  writer.writeSchema(schema, document.root());
  cutDeeperLevels(document.root());
  jv::writeString(document, output, format);
}

void StandaloneSchemaWriter::writeSchema(Schema const* schema, jv::JV* object) {
  // Back at a schema that is being written further up: the cycle is cut to the empty schema.
  if (std::find(schemaStack_.begin(), schemaStack_.end(), schema) != schemaStack_.end()) return;
  if (isCut(schema)) {
    writeCutMarker(schema, object);
    return;
  }
  bool const inlined = isReferenced(schema, schemaStack_.empty() ? nullptr : schemaStack_.back());
  schemaStack_.push_back(schema);
  if (inlined) ++inlinedReferences_;
  auto const leave = [&] {
    if (inlined) --inlinedReferences_;
    schemaStack_.pop_back();
  };
  try {
    writer::SchemaKeywordWriter<StandaloneSchemaWriter>(*this).write(schema, object);
  } catch (...) {
    leave();
    throw;
  }
  leave();
}

bool StandaloneSchemaWriter::isCut(Schema const* schema) const {
  if (schemaStack_.empty()) return false;
  return isReferenced(schema, schemaStack_.back()) && inlinedReferences_ >= maxInlinedReferences_;
}

void StandaloneSchemaWriter::writeCutMarker(Schema const* schema, jv::JV* object) const {
  if (std::optional<std::string> const name = componentName(schema)) {
    std::string pointer;
    jv::jpointerMake(pointer, "#/components/schemas", *name);
    object->setStringProperty("$ref", pointer);
  } else if (std::optional<std::string> const pointer = referenceText(schema)) {
    object->setStringProperty("$ref", *pointer);
  } else {
    object->setStringProperty("$comment", std::string("Not shown: nested too deeply"));
  }
}

void StandaloneSchemaWriter::writeSchemaTypes(Schema const* schema, jv::JV* object) {
  SchemaTypeSet const types = schema->types();
  if (types.size() == 1) {
    object->setStringProperty("type", schemaTypeToString(types.at(0)));
  } else if (!types.empty()) {
    jv::JV* const names = object->setArrayProperty("type");
    for (SchemaType const type : types) names->addString(schemaTypeToString(type));
  }
}

void StandaloneSchemaWriter::writeSchemaSubSchemas(Schema const* schema, jv::JV* object) {
  for (SchemaSlot const& slot : kSchemaSlots) {
    if (Schema const* sub = (schema->*slot.schema)()) {
      writeSchema(sub, object->setObjectProperty(slot.key));
    }
  }
  // An element whose reference lost its target stays as the empty schema, so that positions in
  // the lists and names in the maps are kept.
  for (SchemaList const& list : kSchemaLists) {
    SchemaPlaceList const& places = (schema->*list.list)();
    if (places.empty()) continue;
    jv::JV* const array = object->setArrayProperty(list.key);
    for (SchemaPlace const& place : places) {
      jv::JV* const item = array->addObject();
      if (Schema const* sub = placeSchema(place)) writeSchema(sub, item);
    }
  }
  auto const writeMap = [&](SchemaPlaceMap const& map, char const* key) {
    if (map.empty()) return;
    jv::JV* const entries = object->setObjectProperty(key);
    for (auto const& [name, place] : map) {
      jv::JV* const entry = entries->setObjectProperty(name);
      if (Schema const* sub = placeSchema(place)) writeSchema(sub, entry);
    }
  };
  writeMap(schema->properties(), "properties");
  writeMap(schema->patternProperties(), "patternProperties");
}

void StandaloneSchemaWriter::writeDiscriminator(Discriminator const* discriminator,
                                                jv::JV* object) {
  writeString(discriminator->propertyName(), object, "propertyName");
  if (!discriminator->mapping().empty()) {
    jv::JV* const mapping = object->setObjectProperty("mapping");
    for (auto const& [key, value] : discriminator->mapping()) writeString(value, mapping, key);
  }
  writeExtensions(discriminator, object);
}

void StandaloneSchemaWriter::writeXml(XML const* xml, jv::JV* object) {
  writeOptionalString(xml->name(), object, "name");
  writeOptionalString(xml->xmlNamespace(), object, "namespace");
  writeOptionalString(xml->prefix(), object, "prefix");
  writeOptionalBoolean(xml->attribute(), object, "attribute", false);
  writeOptionalBoolean(xml->wrapped(), object, "wrapped", false);
  writeExtensions(xml, object);
}

void StandaloneSchemaWriter::writeExternalDocs(ExternalDocumentation const* docs, jv::JV* object) {
  writeString(docs->url(), object, "url");
  writeOptionalString(docs->description(), object, "description");
  writeExtensions(docs, object);
}

void StandaloneSchemaWriter::writeBoolean(bool value, jv::JV* object, std::string const& key) {
  object->setBoolProperty(key, value);
}

void StandaloneSchemaWriter::writeOptionalBoolean(bool value, jv::JV* object,
                                                  std::string const& key, bool defaultValue) {
  if (value != defaultValue) object->setBoolProperty(key, value);
}

void StandaloneSchemaWriter::writeString(std::string const& value, jv::JV* object,
                                         std::string const& key) {
  object->setStringProperty(key, value);
}

void StandaloneSchemaWriter::writeOptionalString(std::optional<std::string> const& value,
                                                 jv::JV* object, std::string const& key) {
  if (value) object->setStringProperty(key, *value);
}

void StandaloneSchemaWriter::writeNumber(number::Number const& value, jv::JV* object,
                                         std::string const& key) {
  object->setNumberProperty(key, value);
}

void StandaloneSchemaWriter::writeOptionalNumber(std::optional<number::Number> const& value,
                                                 jv::JV* object, std::string const& key) {
  if (value) object->setNumberProperty(key, *value);
}

void StandaloneSchemaWriter::writeOptionalCount(std::optional<std::size_t> const& value,
                                                jv::JV* object, std::string const& key) {
  if (value) object->setUIntProperty(key, *value);
}

void StandaloneSchemaWriter::writeExtensions(Node const* node, jv::JV* object) {
  for (auto const& [name, value] : node->extensions()) object->setProperty(name, value->clone());
}

}  // namespace corvane::openapi
