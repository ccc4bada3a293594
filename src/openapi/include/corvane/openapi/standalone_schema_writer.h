#pragma once

// One schema of a model as a self-contained JSON Schema document: every reference is replaced by
// the schema it points at, a reference back to a schema that is being written further up is cut
// to the empty schema, and every object has its keys in byte order. Used to show the schema of a
// body or a component on its own. Writes a smaller set of keywords than the document writer.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "corvane/jv/file_format.h"
#include "corvane/number/number.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {

class Discriminator;
class ExternalDocumentation;
class Node;
class Schema;
class XML;

// Replaces `output` with the schema written in the format (indentation 2).
void writeToString(Schema const* schema, std::string& output, FileFormat format);

class StandaloneSchemaWriter {
 public:
  StandaloneSchemaWriter() = default;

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
  void writeSchemaBody(Schema const* schema, jv::JV* object);
  void writeSubSchemas(Schema const* schema, jv::JV* object);

  // The root schema and every schema on the way down to the one being written.
  std::vector<Schema const*> schemaStack_;
};

}  // namespace corvane::openapi
