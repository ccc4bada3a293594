#pragma once

// Builds the OpenAPI model of one JSON or YAML document inside an OpenAPIReadResult. A bad member
// never stops the read: it becomes an Issue (the model node concerned and the value that locates
// it) and reading goes on with the next member; checkIssues turns the issues into one exception.
// A Parser reads one document and is then dropped; the registries must outlive it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "corvane/jv/file_format.h"
#include "corvane/openapi/read_result.h"

namespace corvane::jv {
class JV;
class JVError;
}  // namespace corvane::jv

namespace corvane::openapi::reader {
enum class Keyword : std::uint8_t;
enum class ValueKind : std::uint8_t;
class SchemaKeys;
}  // namespace corvane::openapi::reader

namespace corvane::openapi {

class Callback;
class Components;
class Encoding;
class Example;
class Examples;
class Header;
class Info;
class Link;
class MediaType;
class OAuth2SecurityScheme;
class OAuthFlow;
class Operation;
class Parameter;
class PathItem;
class Paths;
class Reference;
class RequestBody;
class Response;
class Schema;
class SchemaDialectRegistry;
class SchemaFormatRegistry;
class SchemaOrMediaType;
class SecurityScheme;
class Server;
class ServerVariable;

class Parser {
 public:
  Parser(SchemaDialectRegistry const* dialects, SchemaFormatRegistry const* formats);
  ~Parser();
  Parser(Parser const&) = delete;
  Parser& operator=(Parser const&) = delete;

  // Read the source into the result's value document, then build the model (fromJV). Errors of
  // the value layer (unreadable file, malformed text) are thrown, not recorded.
  void fromFile(std::filesystem::path const& path);
  void fromStream(std::istream& input, FileFormat format);
  void fromString(std::string const& text, FileFormat format);
  void fromJV();

  // Hands the result over; the parser is not used afterwards.
  std::unique_ptr<OpenAPIReadResult> result();
  // Throws std::runtime_error listing every issue with its line and column.
  void checkIssues() const;

  void addIssue(Node const* node, jv::JV const* value, std::string message);
  void addIssue(Node const* node, jv::JVError const& error);

 private:
  friend class UnresolvedRefsCleanuper;

  // The frame.
  template <typename Step>
  void guarded(Node const* node, jv::JV const* object, Step&& step);
  void readExtensions(jv::JV const* object, Node* node);
  // Whether `value`, the member `key` of `map` or an item of `array` (the member `name`), is of
  // the kind asked for. Another kind is one issue about `owner` naming the member and the kind
  // expected, at the value, or at the map or array holding it for a value without a place of its
  // own (a YAML scalar); the caller skips the value.
  bool memberOfKind(Node const* owner, jv::JV const* map, std::string_view key, jv::JV const* value,
                    reader::ValueKind kind);
  bool itemOfKind(Node const* owner, jv::JV const* array, std::string_view name, jv::JV const* item,
                  reader::ValueKind kind);
  // How a message names the place of `value` when its reader was not told: " for 'id'" for a
  // member, " for each item of 'allOf'" for an item; empty for a value outside the document.
  std::string placeName(jv::JV const* value) const;
  // Calls `read(key, value)` for each member of `map`, or `read(item)` for each item of `array`,
  // that is of the kind asked for, in order; the others are skipped with an issue each (above).
  template <typename Read>
  void readMembers(Node const* owner, jv::JV const* map, reader::ValueKind kind, Read&& read);
  template <typename Read>
  void readItems(Node const* owner, jv::JV const* array, std::string_view name,
                 reader::ValueKind kind, Read&& read);
  // A value's text for a model setter that keeps its own copy: it lands in a buffer reused from
  // call to call, so a text costs the setter's copy only. Valid until the next call.
  std::string const& setterText(std::string_view text);
  template <typename T>
  void readOptionalStringProperty(jv::JV const* object, char const* key, T* node,
                                  void (T::*setter)(std::string const&));
  template <typename T>
  void readOptionalBooleanProperty(jv::JV const* object, char const* key, T* node,
                                   void (T::*setter)(bool));
  template <typename T>
  void readOptionalUIntProperty(jv::JV const* object, char const* key, T* node,
                                void (T::*setter)(unsigned long));
  // The same for a schema keyword, found in the schema's one pass over its members.
  template <typename T>
  void readStringKeyword(reader::SchemaKeys const& keys, reader::Keyword keyword, T* node,
                         void (T::*setter)(std::string const&));
  template <typename T>
  void readBooleanKeyword(reader::SchemaKeys const& keys, reader::Keyword keyword, T* node,
                          void (T::*setter)(bool));
  template <typename T>
  void readUIntKeyword(reader::SchemaKeys const& keys, reader::Keyword keyword, T* node,
                       void (T::*setter)(unsigned long));
  void addUnresolvedReference(Node const* owner, jv::JV const* refObject, std::string_view ref);

  // The document root and its top-level objects.
  // The "openapi" text when it names 3.0.x or 3.1.x; anything else (or nothing) throws
  // std::runtime_error naming what was found.
  std::string supportedVersion(jv::JV const* version) const;
  void readOpenAPI(jv::JV const* root, OpenAPI* openapi);
  void readInfo(jv::JV const* object, OpenAPI* openapi);
  void readContact(jv::JV const* object, Info* info);
  void readLicense(jv::JV const* object, Info* info);
  template <typename Owner>
  void readServers(jv::JV const* array, Owner* owner);
  void readServer(jv::JV const* object, Server* server);
  void readServerVariable(jv::JV const* object, ServerVariable* variable);
  void readTag(jv::JV const* object, OpenAPI* openapi);
  template <typename Owner>
  void readExternalDocs(jv::JV const* object, Owner* owner);
  template <typename Owner>
  void readSecurityRequirement(jv::JV const* value, Owner* owner);
  void readWebhooks(jv::JV const* object, OpenAPI* openapi);
  void readComponents(jv::JV const* object, Components* components);
  template <typename Target>
  bool readComponentAlias(jv::JV const* value, Components* components, std::string const& section,
                          std::string const& name, Target* (Parser::*find)(std::string_view));

  // Paths, path items, operations and callbacks.
  void readPaths(jv::JV const* object, Paths* paths);
  void readPathItem(jv::JV const* value, PathItem* pathItem);
  template <typename Owner>
  void readParameters(jv::JV const* array, Owner* owner);
  template <typename Owner>
  std::size_t parameterSlot(Owner const* owner, jv::JV const* array, std::size_t index) const;
  template <typename Owner>
  Reference* storeParameterRef(Owner* owner, jv::JV const* array, std::size_t index,
                               Parameter* target);
  void readOperation(jv::JV const* object, Operation* operation);
  void readResponses(jv::JV const* object, Operation* operation);
  void readCallbacks(jv::JV const* object, Operation* operation);
  void readCallback(jv::JV const* object, Callback* callback);

  // Parameters, headers, bodies, responses, media types, encodings, examples and links.
  void readParameter(jv::JV const* object, Components* components, std::string const& key);
  template <typename Owner>
  void readParameter(jv::JV const* object, Owner* owner);
  void readParameterCommon(jv::JV const* object, Parameter* parameter);
  void readPathParameter(jv::JV const* object, Parameter* parameter);
  void readQueryParameter(jv::JV const* object, Parameter* parameter);
  void readHeaderParameter(jv::JV const* object, Parameter* parameter);
  void readCookieParameter(jv::JV const* object, Parameter* parameter);
  void readSchemaOrMediaTypes(jv::JV const* object, Node* owner, SchemaOrMediaType& holder);
  void readHeader(jv::JV const* object, Header* header);
  template <typename Owner>
  void readHeaders(jv::JV const* object, Owner* owner);
  void readRequestBody(jv::JV const* object, RequestBody* requestBody);
  void readResponse(jv::JV const* object, Response* response);
  void readMediaType(jv::JV const* value, MediaType* mediaType);
  void readEncoding(jv::JV const* object, Encoding* encoding);
  void readExamples(jv::JV const* object, Node* owner, Examples& examples);
  void readExample(jv::JV const* object, Example* example);
  void readLink(jv::JV const* object, Link* link);

  // Security schemes and OAuth flows.
  void readSecurityScheme(jv::JV const* object, Components* components, std::string const& name);
  void readOAuthFlows(jv::JV const* object, OAuth2SecurityScheme* scheme);
  void readOAuthFlowCommon(jv::JV const* object, OAuthFlow* flow);

  // Component lookups by "$ref" text, and the members of a reference object.
  RequestBody* findRequestBody(std::string_view ref);
  Example* findExample(std::string_view ref);
  Response* findResponse(std::string_view ref);
  PathItem* findPathItem(std::string_view ref);
  Header* findHeader(std::string_view ref);
  Callback* findCallback(std::string_view ref);
  Link* findLink(std::string_view ref);
  Parameter* findParameter(std::string_view ref);
  Schema* findSchema(std::string_view ref);
  void readReference(jv::JV const* object, Reference* reference);

  // Schemas.
  void readSchema(jv::JV const* value, Schema* schema);
  // The object form, from the keywords found in it.
  void readSchemaObject(reader::SchemaKeys const& keys, Schema* schema);
  void readSchemaAlias(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaType(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaNullable(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaEnumAndConst(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaDefinitions(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaNumericKeywords(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaStringKeywords(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaArrayKeywords(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaObjectKeywords(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaCompositeKeywords(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaConditionalKeywords(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaExamples(Schema* schema, reader::SchemaKeys const& keys);
  void readSchemaFormat(Schema* schema, reader::SchemaKeys const& keys);
  void readDiscriminator(jv::JV const* object, Schema* schema);
  void readXML(jv::JV const* object, Schema* schema);
  // Fills one sub-schema place: a reference object goes to the reference step, anything else
  // becomes the inline schema that `inlineSchema` creates. `makeReference` stores a Reference to
  // its target in the place.
  template <typename MakeInline, typename MakeReference>
  void readSubSchema(jv::JV const* value, MakeInline&& inlineSchema, MakeReference&& makeReference);
  template <typename MakeReference>
  Reference* referenceSchema(jv::JV const* refObject, std::string_view ref,
                             MakeReference&& makeReference);

  // References that name a place by its JSON Pointer rather than a component ("#/paths/~1a/get/
  // responses/200/headers/h", "#/components/schemas/A/properties/id"). `attach` stores a Reference
  // to the node in the entry's place and answers false for a node of the wrong kind.
  template <typename Target, typename MakeReference>
  void referenceComponent(jv::JV const* refObject, Node const* owner, Target* found,
                          MakeReference makeReference);
  struct PointerTarget {
    Node* node = nullptr;
    bool cycle = false;
  };
  PointerTarget followPointer(std::string_view ref);
  bool refreshNodeIndex();
  bool rebuildNodeIndex();
  Node* nodeReadFrom(jv::JV const* value) const;
  void reportUnresolved(Node const* owner, jv::JV const* refObject, std::string const& ref,
                        bool cycle);

  // References that wait for the end of the read.
  void resolveSchemaLinks();
  void resolvePointerLinks();
  void cleanUpUnresolvedRefs();

  std::unique_ptr<OpenAPIReadResult> result_;
  SchemaDialectRegistry const* dialects_;
  SchemaFormatRegistry const* formats_;
  bool is30_ = false;
  std::unique_ptr<Schema> placeholderSchema_;
  std::string setterText_;
  struct PendingSchemaRef {
    std::string ref;
    Reference* reference;
    jv::JV const* refObject;  // locates the issue when the reference stays unresolved
  };
  std::vector<PendingSchemaRef> pendingSchemaRefs_;
  struct PendingReference {
    std::string ref;
    jv::JV const* refObject;
    Node const* owner;
    std::function<bool(Node*)> attach;
  };
  std::vector<PendingReference> pendingReferences_;
  // Which node each read value became, for pointer references: the recorded pairs sorted by
  // value (the first recorded first), rebuilt when mappings were added. Lookups are few, so a
  // sorted copy of the list serves them without a hash table; the few mappings recorded after
  // the read (and after the rebuild) are kept apart, first recorded first.
  std::vector<std::pair<jv::JV const*, Node*>> nodesByValue_;
  std::unordered_map<jv::JV const*, Node*> laterNodesByValue_;
  std::size_t sortedMappings_ = 0;
  std::size_t indexedMappings_ = 0;
  bool readingDone_ = false;
  bool indexedAfterRead_ = false;
  // Where each place already walked (each value) leads, while the walks end where they did.
  std::unordered_map<jv::JV const*, PointerTarget> targetsByPlace_;
};

// Ends a model build: detaches every reference still waiting for its target, destroys the
// placeholder schema and clears the version flag, whether the build returned or threw.
class UnresolvedRefsCleanuper {
 public:
  explicit UnresolvedRefsCleanuper(Parser* parser) : parser_(parser) {}
  ~UnresolvedRefsCleanuper();
  UnresolvedRefsCleanuper(UnresolvedRefsCleanuper const&) = delete;
  UnresolvedRefsCleanuper& operator=(UnresolvedRefsCleanuper const&) = delete;

 private:
  Parser* parser_;
};

}  // namespace corvane::openapi
