#pragma once

// The writer behind the standalone form of "corvane/openapi/standalone_schema_writer.h": follows
// references, cuts cycles, and writes the smaller keyword set.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "corvane/number/number.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi::writer {
template <typename Policy>
class SchemaKeywordWriter;
}  // namespace corvane::openapi::writer

namespace corvane::openapi {

class Discriminator;
class ExternalDocumentation;
class Node;
class Schema;
class XML;

class StandaloneSchemaWriter {
 public:
  explicit StandaloneSchemaWriter(std::size_t maxInlinedReferences)
      : maxInlinedReferences_(maxInlinedReferences) {}

  // Fills `object`, which the caller has created empty.
  void writeSchema(Schema const* schema, jv::JV* object);
  void writeDiscriminator(Discriminator const* discriminator, jv::JV* object);
  void writeXml(XML const* xml, jv::JV* object);
  void writeExternalDocs(ExternalDocumentation const* docs, jv::JV* object);

  void writeBoolean(bool value, jv::JV* object, std::string const& key);
  void writeOptionalBoolean(bool value, jv::JV* object, std::string const& key, bool defaultValue);
  void writeString(std::string const& value, jv::JV* object, std::string const& key);
  void writeOptionalString(std::optional<std::string> const& value, jv::JV* object,
                           std::string const& key);
  void writeNumber(number::Number const& value, jv::JV* object, std::string const& key);
  void writeOptionalNumber(std::optional<number::Number> const& value, jv::JV* object,
                           std::string const& key);
  void writeOptionalCount(std::optional<std::size_t> const& value, jv::JV* object,
                          std::string const& key);
  void writeExtensions(Node const* node, jv::JV* object);

 private:
  // The schema keywords are written by the shared keyword writer, with this writer as its policy.
  friend class writer::SchemaKeywordWriter<StandaloneSchemaWriter>;
  static constexpr bool kWholeVocabulary = false;
  static bool writesEnumAsConst(Schema const*) { return false; }
  void writeSchemaTypes(Schema const* schema, jv::JV* object);
  void writeSchemaSubSchemas(Schema const* schema, jv::JV* object);

  // Whether `schema`, to be written below the top of the stack, is written as a marker instead.
  bool isCut(Schema const* schema) const;
  void writeCutMarker(Schema const* schema, jv::JV* object) const;

  std::size_t maxInlinedReferences_;
  // The root schema and every schema on the way down to the one being written.
  std::vector<Schema const*> schemaStack_;
  // How many schemas of the stack were reached through a reference: a component root, and those
  // that do not lie inside the schema above them.
  std::size_t inlinedReferences_ = 0;
};

}  // namespace corvane::openapi
