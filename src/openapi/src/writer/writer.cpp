// The writer frame: the key-order providers, the shared scalar rules and the write entry points.

#include "corvane/openapi/writer.h"

#include <ostream>

#include "corvane/foundation/strings.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "writer/writer.h"

namespace corvane::openapi {
namespace {

// Providers that hand out the source key orders of a read; the result outlives the Writer.
void useSourceOrder(Writer& writer, OpenAPIReadResult const* result) {
  // nodeOrder forwards to the one-argument propOrder of the read result, and mapOrder to the
  // overload that also takes the map's property name.
  writer.nodeOrder = [result](Node const* node) { return result->propOrder(node); };
  writer.mapOrder = [result](Node const* node, std::string const& key) {
    return result->propOrder(node, key);
  };
}

// Only copies the two option flags; the key-order providers are left as they are.
void setFlags(Writer& writer, bool singleEnumAsConst, bool booleanSchemas) {
  writer.singleEnumAsConst = singleEnumAsConst;
  writer.booleanSchemas = booleanSchemas;
}

}  // namespace

// The default providers answer an empty KeyList for every node, so appendKeys adds no key lists
// for a model built in memory.
Writer::Writer()
    : nodeOrder([](Node const*) { return KeyList(); }),
      mapOrder([](Node const*, std::string const&) { return KeyList(); }) {}

Writer::~Writer() = default;

// model_ and is30_ are set before any object writer runs, so they can consult them. The "3.0"
// prefix test makes "3.0.3" true and "3.1.0" false. Each call replaces output_, so a reference
// returned by an earlier call no longer refers to a live document.
jv::JVDoc& Writer::toJV(OpenAPI const* model) {
  model_ = model;
  is30_ = startsWith(model->specVersion(), "3.0");
  output_ = std::make_unique<jv::JVDoc>();
  output_->setRoot(jv::JV::Type::Object);
  writeOpenAPI(model, output_->root());
  return *output_;
}

// keys is taken by value because the providers return a fresh list on each call.
void Writer::appendKeys(jv::JV const* object, KeyList keys) {
  // Most objects of a model built in memory have no list; creating an empty one costs a node.
  if (!keys.empty()) output_->addProps(object, keys);
}

void Writer::copyPropertyOrder(Node const* node, jv::JV const* object) {
  appendKeys(object, nodeOrder(node));
}

// The map object is found through object->property(key), so the caller must already have set that
// property, as finishFlow does with "scopes".
void Writer::copyPropertyOrder(Node const* node, std::string const& key, jv::JV const* object) {
  appendKeys(object->property(key), mapOrder(node, key));
}

void Writer::writeExtensions(Node const* node, jv::JV* object) {
  // Each extension value is cloned, so the output document holds its own copies and never the
  // model's nodes.
  for (auto const& [name, value] : node->extensions()) object->setProperty(name, value->clone());
}

void Writer::writeBoolean(bool value, jv::JV* object, std::string const& key) {
  object->setBoolProperty(key, value);
}

void Writer::writeOptionalBoolean(bool value, jv::JV* object, std::string const& key,
                                  bool defaultValue) {
  // With defaultValue false, false writes nothing and true writes the property; with defaultValue
  // true it is the other way round.
  if (value != defaultValue) object->setBoolProperty(key, value);
}

void Writer::writeOptionalCount(std::optional<std::size_t> const& value, jv::JV* object,
                                std::string const& key) {
  // Only an absent value is skipped; a present zero is written.
  if (value) object->setUIntProperty(key, *value);
}

void Writer::writeNumber(number::Number const& value, jv::JV* object, std::string const& key) {
  object->setNumberProperty(key, value);
}

void Writer::writeOptionalNumber(std::optional<number::Number> const& value, jv::JV* object,
                                 std::string const& key) {
  if (value) object->setNumberProperty(key, *value);
}

void Writer::writeString(std::string const& value, jv::JV* object, std::string const& key) {
  object->setStringProperty(key, value);
}

void Writer::writeOptionalString(std::optional<std::string> const& value, jv::JV* object,
                                 std::string const& key) {
  if (value) object->setStringProperty(key, *value);
}

// The read-result overloads install the source-order providers, so the output follows the recorded
// key orders. The Writer lives until the end of the function, which keeps the document from toJV
// alive while jv::writeStream runs.
void writeToStream(OpenAPIReadResult const* result, std::ostream& output,
                   StreamWriteOptions options) {
  Writer writer;
  useSourceOrder(writer, result);
  setFlags(writer, options.singleEnumAsConst, options.booleanSchemas);
  jv::writeStream(writer.toJV(result->openapi.get()), output, options.format);
}

void writeToStream(OpenAPIReadResult const* result, std::ostream& output, FileFormat format) {
  // The format-only overload turns both schema flags off.
  writeToStream(result, output, StreamWriteOptions{format, false, false});
}

// Model overloads keep the default providers, so no recorded key order is appended.
void writeToStream(OpenAPI const& model, std::ostream& output, StreamWriteOptions options) {
  Writer writer;
  setFlags(writer, options.singleEnumAsConst, options.booleanSchemas);
  jv::writeStream(writer.toJV(&model), output, options.format);
}

void writeToStream(OpenAPI const& model, std::ostream& output, FileFormat format) {
  writeToStream(model, output, StreamWriteOptions{format, false, false});
}

// writeToString never calls setFlags, so singleEnumAsConst and booleanSchemas stay off.
void writeToString(OpenAPIReadResult const* result, std::string& output, FileFormat format) {
  Writer writer;
  useSourceOrder(writer, result);
  jv::writeString(writer.toJV(result->openapi.get()), output, format);
}

void writeToString(OpenAPI const& model, std::string& output, FileFormat format) {
  Writer writer;
  jv::writeString(writer.toJV(&model), output, format);
}

void writeToFile(OpenAPIReadResult const* result, std::filesystem::path const& path,
                 FileWriteOptions const& options) {
  Writer writer;
  useSourceOrder(writer, result);
  setFlags(writer, options.singleEnumAsConst, options.booleanSchemas);
  jv::writeFile(writer.toJV(result->openapi.get()), path);
}

void writeToFile(OpenAPIReadResult const* result, std::filesystem::path const& path) {
  writeToFile(result, path, FileWriteOptions{});
}

void writeToFile(OpenAPI const& model, std::filesystem::path const& path,
                 FileWriteOptions const& options) {
  Writer writer;
  setFlags(writer, options.singleEnumAsConst, options.booleanSchemas);
  jv::writeFile(writer.toJV(&model), path);
}

void writeToFile(OpenAPI const& model, std::filesystem::path const& path) {
  writeToFile(model, path, FileWriteOptions{});
}

}  // namespace corvane::openapi
