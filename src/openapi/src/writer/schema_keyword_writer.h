#pragma once

// The keywords of one schema object, written alike by the document writer and the standalone
// schema writer. The writer that uses it is its policy: `kWholeVocabulary` tells whether every
// keyword of the model is written or the smaller set a schema shown on its own needs, and the
// policy writes what the two write differently: the type, whether one enum value becomes "const",
// the sub-schemas (reference objects, or followed), the maps of the whole vocabulary and the
// nested objects. The order of the calls does not matter: both writers order the keys themselves.

#include <string>

#include "corvane/jv/jv.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_dialect.h"
#include "corvane/openapi/schema_format.h"
#include "writer/schema_keywords.h"

namespace corvane::openapi::writer {

template <typename Policy>
class SchemaKeywordWriter {
 public:
  explicit SchemaKeywordWriter(Policy& policy) : policy_(policy) {}

  void write(Schema const* schema, jv::JV* object) const {
    if constexpr (Policy::kWholeVocabulary)
      policy_.writeOptionalString(schema->id(), object, "$id");
    if (SchemaDialect const* dialect = schema->dialect()) {
      policy_.writeString(dialect->uri(), object, "$schema");
    }
    policy_.writeOptionalString(schema->title(), object, "title");
    policy_.writeOptionalString(schema->description(), object, "description");
    if constexpr (Policy::kWholeVocabulary) writeAnnotations(schema, object);
    policy_.writeSchemaTypes(schema, object);
    if (SchemaFormat const* format = schema->format()) {
      policy_.writeString(format->name(), object, "format");
    }
    writeEnum(schema, object);
    writeBounds(schema, object);
    if constexpr (Policy::kWholeVocabulary) writeContentKeywords(schema, object);
    policy_.writeSchemaSubSchemas(schema, object);
    if (!schema->required().empty()) {
      jv::JV* const names = object->setArrayProperty("required");
      for (std::string const& name : schema->required()) names->addString(name);
    }
    if constexpr (Policy::kWholeVocabulary) policy_.writeSchemaMaps(schema, object);
    writeObjects(schema, object);
    policy_.writeExtensions(schema, object);
  }

 private:
  void writeAnnotations(Schema const* schema, jv::JV* object) const {
    policy_.writeOptionalString(schema->comment(), object, "$comment");
    policy_.writeOptionalString(schema->anchor(), object, "$anchor");
    policy_.writeOptionalString(schema->dynamicAnchor(), object, "$dynamicAnchor");
    policy_.writeOptionalString(schema->dynamicRef(), object, "$dynamicRef");
    policy_.writeOptionalString(schema->vocabulary(), object, "$vocabulary");
    if (jv::JV const* value = schema->defaultValue()) {
      object->setProperty("default", value->clone());
    }
    policy_.writeOptionalBoolean(schema->deprecated(), object, "deprecated", false);
    policy_.writeOptionalBoolean(schema->readOnly(), object, "readOnly", false);
    policy_.writeOptionalBoolean(schema->writeOnly(), object, "writeOnly", false);
    if (jv::JV const* example = schema->singleExample()) {
      object->setProperty("example", example->clone());
    }
  }

  // An empty enum accepts nothing; left out, the schema would accept everything.
  void writeEnum(Schema const* schema, jv::JV* object) const {
    Schema::Enums const& enums = schema->enums();
    if (policy_.writesEnumAsConst(schema)) {
      object->setProperty("const", enums.front()->clone());
    } else if (!enums.empty() || schema->hasEmptyEnum()) {
      jv::JV* const values = object->setArrayProperty("enum");
      for (auto const& value : enums) values->add(value->clone());
    }
  }

  void writeBounds(Schema const* schema, jv::JV* object) const {
    policy_.writeOptionalNumber(schema->multipleOf(), object, "multipleOf");
    policy_.writeOptionalNumber(schema->maximum(), object, "maximum");
    policy_.writeOptionalNumber(schema->minimum(), object, "minimum");
    writeExclusiveBound(schema->exclusiveMaximum(), object, "exclusiveMaximum");
    writeExclusiveBound(schema->exclusiveMinimum(), object, "exclusiveMinimum");
    policy_.writeOptionalCount(schema->maxLength(), object, "maxLength");
    policy_.writeOptionalCount(schema->minLength(), object, "minLength");
    policy_.writeOptionalCount(schema->maxItems(), object, "maxItems");
    policy_.writeOptionalCount(schema->minItems(), object, "minItems");
    if constexpr (Policy::kWholeVocabulary) {
      policy_.writeOptionalCount(schema->maxContains(), object, "maxContains");
      policy_.writeOptionalCount(schema->minContains(), object, "minContains");
    }
    policy_.writeOptionalCount(schema->maxProperties(), object, "maxProperties");
    policy_.writeOptionalCount(schema->minProperties(), object, "minProperties");
    policy_.writeOptionalString(schema->pattern(), object, "pattern");
    policy_.writeOptionalBoolean(schema->uniqueItems(), object, "uniqueItems", false);
  }

  void writeContentKeywords(Schema const* schema, jv::JV* object) const {
    policy_.writeOptionalString(schema->contentEncoding(), object, "contentEncoding");
    policy_.writeOptionalString(schema->contentMediaType(), object, "contentMediaType");
  }

  void writeObjects(Schema const* schema, jv::JV* object) const {
    if (Discriminator const* discriminator = schema->discriminator()) {
      policy_.writeDiscriminator(discriminator, object->setObjectProperty("discriminator"));
    }
    if (XML const* xml = schema->xml()) policy_.writeXml(xml, object->setObjectProperty("xml"));
    if (ExternalDocumentation const* docs = schema->externalDocs()) {
      policy_.writeExternalDocs(docs, object->setObjectProperty("externalDocs"));
    }
  }

  Policy& policy_;
};

}  // namespace corvane::openapi::writer
