#pragma once

// The model writer behind the write entry points of "corvane/openapi/writer.h": one object writer
// per kind of model object, each filling an object of a fresh value document.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/jv/key_order.h"
#include "corvane/number/number.h"

namespace corvane::jv {
class JVDoc;
}  // namespace corvane::jv

namespace corvane::openapi::writer {
template <typename Policy>
class SchemaKeywordWriter;
}  // namespace corvane::openapi::writer

namespace corvane::openapi {

class Callback;
class Components;
class Contact;
class Discriminator;
class Encoding;
class Example;
class Examples;
class ExternalDocumentation;
class Header;
class Info;
class License;
class Link;
class MediaType;
class Node;
class OAuthFlow;
class OAuthFlows;
class OpenAPI;
class OpenAPIReadResult;
class Operation;
class Parameter;
class PathItem;
class Paths;
class Reference;
class RequestBody;
class Response;
class Schema;
class SchemaOrMediaType;
class SecurityRequirement;
class SecurityScheme;
class Server;
class ServerVariable;
class Tag;
class XML;

// Used for one document and then dropped. Not copied: the output document is owned.
class Writer {
 public:
  using KeyList = jv::KeyOrder;
  // The recorded key order of the object a node was read from.
  using NodeOrder = std::function<KeyList(Node const*)>;
  // The recorded key order of the map a node held under a property ("variables", "content", ...).
  using MapOrder = std::function<KeyList(Node const*, std::string const&)>;

  // Both providers answer one shared empty list (byte order everywhere); both flags are off.
  Writer();
  ~Writer();
  Writer(Writer const&) = delete;
  Writer& operator=(Writer const&) = delete;

  // The source order providers; the entry points that take a read result forward them to it.
  NodeOrder nodeOrder;
  MapOrder mapOrder;
  bool singleEnumAsConst = false;
  bool booleanSchemas = false;

  // Builds a new output document from the model; the document lives until the next call or the
  // Writer's end. The model is not changed.
  jv::JVDoc& toJV(OpenAPI const* model);

  // Appends the node's recorded key order to the key list of `object` in the output document.
  void copyPropertyOrder(Node const* node, jv::JV const* object);
  // The same for the map that `object` holds under `key` (set by the caller beforehand).
  void copyPropertyOrder(Node const* node, std::string const& key, jv::JV const* object);
  // Deep copies of the node's vendor extensions, under their names.
  void writeExtensions(Node const* node, jv::JV* object);

  void writeBoolean(bool value, jv::JV* object, std::string const& key);
  // Only a value that differs from `defaultValue` is written.
  void writeOptionalBoolean(bool value, jv::JV* object, std::string const& key, bool defaultValue);
  void writeOptionalCount(std::optional<std::size_t> const& value, jv::JV* object,
                          std::string const& key);
  void writeNumber(number::Number const& value, jv::JV* object, std::string const& key);
  void writeOptionalNumber(std::optional<number::Number> const& value, jv::JV* object,
                           std::string const& key);
  void writeString(std::string const& value, jv::JV* object, std::string const& key);
  // A present empty text is written.
  void writeOptionalString(std::optional<std::string> const& value, jv::JV* object,
                           std::string const& key);

  // References to shared components. The pointer names the target's component section and its
  // component name, escaped as a JSON Pointer token; a reference read with a pointer to a place
  // that is no component gives that text back. Nothing when the target is no component (or
  // gone). Writing such a reference throws std::bad_optional_access before anything is added.
  std::optional<std::string> pointerForSharedNode(Reference const* reference) const;
  void writeReference(Reference const* reference, jv::JV* array);
  void writeReference(Reference const* reference, jv::JV* object, std::string const& key);

  // Each object writer fills `object`, which the caller has created empty.
  void writeOpenAPI(OpenAPI const* document, jv::JV* object);
  void writeInfo(Info const* info, jv::JV* object);
  void writeContact(Contact const* contact, jv::JV* object);
  void writeLicense(License const* license, jv::JV* object);
  void writeServer(Server const* server, jv::JV* object);
  void writeServerVariable(ServerVariable const* variable, jv::JV* object);
  void writeServerList(OpenAPI const* document, jv::JV* array);
  void writeTags(OpenAPI const* document, jv::JV* array);
  void writeExternalDocs(ExternalDocumentation const* docs, jv::JV* object);
  void writeDiscriminator(Discriminator const* discriminator, jv::JV* object);
  void writeXml(XML const* xml, jv::JV* object);
  void writeSecurityRequirement(SecurityRequirement const* requirement, jv::JV* object);
  void writeComponents(Components const* components, jv::JV* object);
  void writePaths(Paths const* paths, jv::JV* object);
  void writePathItem(PathItem const* pathItem, jv::JV* object);
  void writeCallback(Callback const* callback, jv::JV* object);

  void writeOperation(Operation const* operation, jv::JV* object);
  void writeParameter(Parameter const* parameter, jv::JV* object);
  void writeRequestBody(RequestBody const* requestBody, jv::JV* object);
  void writeResponse(Response const* response, jv::JV* object);
  void writeMediaType(MediaType const* mediaType, jv::JV* object);
  void writeEncoding(Encoding const* encoding, jv::JV* object);
  void writeHeader(Header const* header, jv::JV* object);
  // Puts "example" or "examples" into the owner's object.
  void writeExamples(Examples const& examples, jv::JV* owner);
  void writeExample(Example const* example, jv::JV* object);
  void writeLink(Link const* link, jv::JV* object);

  void writeSecurityScheme(SecurityScheme const* scheme, jv::JV* object);
  void writeOAuthFlows(OAuthFlows const* flows, jv::JV* object);
  void writeScopeMap(OAuthFlow const* flow, jv::JV* scopes);

  // With `booleanSchemas` the object may become a boolean instead.
  void writeSchema(Schema const* schema, jv::JV* object);
  // The "schema" or "content" of a parameter or header, into the owner's object.
  void writeSchemaOrMediaType(SchemaOrMediaType const& holder, jv::JV* object);

  // When `node` is not null: a new object under `key`, filled by `write`.
  template <typename T, typename W>
  void writeOptionalObject(T const* node, jv::JV* object, std::string const& key,
                           void (Writer::*write)(W const*, jv::JV*));

 private:
  // The schema keywords are written by the shared keyword writer, with this writer as its policy.
  friend class writer::SchemaKeywordWriter<Writer>;
  static constexpr bool kWholeVocabulary = true;
  bool writesEnumAsConst(Schema const* schema) const;

  // A slot that may hold a Reference: the reference object, else a new object filled by `write`.
  template <typename T>
  void writeSlot(Node const* node, jv::JV* object, std::string const& key,
                 void (Writer::*write)(T const*, jv::JV*));
  void writeSubSchema(Node const* node, jv::JV* object, std::string const& key);
  void appendSubSchema(Node const* node, jv::JV* array);
  void writeSchemaTypes(Schema const* schema, jv::JV* object);
  void writeSchemaSubSchemas(Schema const* schema, jv::JV* object);
  void writeSchemaMaps(Schema const* schema, jv::JV* object);
  void appendKeys(jv::JV const* object, KeyList keys);

  OpenAPI const* model_ = nullptr;
  std::unique_ptr<jv::JVDoc> output_;
  // The model declares OpenAPI 3.0: schemas are written in 3.0's forms.
  bool is30_ = false;
};

template <typename T, typename W>
void Writer::writeOptionalObject(T const* node, jv::JV* object, std::string const& key,
                                 void (Writer::*write)(W const*, jv::JV*)) {
  if (node == nullptr) return;
  (this->*write)(node, object->setObjectProperty(key));
}

}  // namespace corvane::openapi
