/*
 * Components owns the named, reusable parts of a document, in one map per kind, plus named aliases
 * that are References to other nodes. Every add except addAlias goes through addTo. It refuses a
 * taken name before building anything, creates the node with the components as its parent and
 * records it in namesByNode_. Removals and clears take entries out of namesByNode_ before erasing
 * them, so that index only points at live map keys. nodeKey reads the index to give a node's name,
 * and aliases are never recorded there.
 */
#include "corvane/openapi/components.h"

#include <stdexcept>
#include <utility>

#include "corvane/openapi/callback.h"
#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_scheme.h"
#include "node_slots.h"

namespace corvane::openapi {

Components::Components(Node* parent) : Node(parent, NodeType::Components) {}

Components::~Components() {
  // The index holds pointers to keys in the maps below, so it is emptied before any map releases
  // those keys.
  namesByNode_.clear();
  aliases_.clear();
  // Reverse field order; path items go first, so their operations announce their removal while
  // everything they reference is still whole.
  pathItems_.clear();
  callbacks_.clear();
  securitySchemes_.clear();
  requestBodies_.clear();
  examples_.clear();
  parameters_.clear();
  responses_.clear();
  links_.clear();
  headers_.clear();
  schemas_.clear();
}

// Aliases count too: a Components holding only an alias is not empty.
bool Components::isEmpty() const {
  return schemas_.empty() && headers_.empty() && links_.empty() && responses_.empty() &&
         parameters_.empty() && examples_.empty() && requestBodies_.empty() &&
         securitySchemes_.empty() && callbacks_.empty() && pathItems_.empty() && aliases_.empty();
}

// Lookups return the stored node as it is. Only aliases_ holds References, and these lookups never
// read it.
Schema const* Components::schema(std::string const& name) const {
  return findEntry(schemas_, name);
}
Schema* Components::schema(std::string const& name) { return findEntry(schemas_, name); }
Header const* Components::header(std::string const& name) const {
  return findEntry(headers_, name);
}
Header* Components::header(std::string const& name) { return findEntry(headers_, name); }
Link const* Components::link(std::string const& name) const { return findEntry(links_, name); }
Link* Components::link(std::string const& name) { return findEntry(links_, name); }
Response const* Components::response(std::string const& name) const {
  return findEntry(responses_, name);
}
Response* Components::response(std::string const& name) { return findEntry(responses_, name); }
Parameter const* Components::parameter(std::string const& key) const {
  return findEntry(parameters_, key);
}
Parameter* Components::parameter(std::string const& key) { return findEntry(parameters_, key); }
Example const* Components::example(std::string const& name) const {
  return findEntry(examples_, name);
}
Example* Components::example(std::string const& name) { return findEntry(examples_, name); }
RequestBody const* Components::requestBody(std::string const& name) const {
  return findEntry(requestBodies_, name);
}
RequestBody* Components::requestBody(std::string const& name) {
  return findEntry(requestBodies_, name);
}
SecurityScheme const* Components::securityScheme(std::string const& name) const {
  return findEntry(securitySchemes_, name);
}
SecurityScheme* Components::securityScheme(std::string const& name) {
  return findEntry(securitySchemes_, name);
}
Callback const* Components::callback(std::string const& name) const {
  return findEntry(callbacks_, name);
}
Callback* Components::callback(std::string const& name) { return findEntry(callbacks_, name); }
PathItem const* Components::pathItem(std::string const& name) const {
  return findEntry(pathItems_, name);
}
PathItem* Components::pathItem(std::string const& name) { return findEntry(pathItems_, name); }

// Aliases are grouped by section, and operator[] creates a section's map on first use. The
// duplicate check is per section, so the same name may appear under two sections. The Reference is
// made through the target with the components as owner, and it is not entered in namesByNode_.
Reference* Components::addAlias(std::string const& section, std::string const& name, Node* target) {
  auto& entries = aliases_[section];
  if (entries.count(name) != 0) throw std::runtime_error("Alias already exists");
  return entries.emplace(name, target->addReference(this)).first->second.get();
}

// Returns a copy of the key under which an add stored the node, e.g. "Pet" after addSchema("Pet").
// Nodes made elsewhere, aliases and removed nodes give std::nullopt.
std::optional<std::string> Components::nodeKey(Node const* node) const {
  auto const found = namesByNode_.find(node);
  if (found == namesByNode_.end()) return std::nullopt;
  return *found->second;
}

// Stored is the map's element type and Created is the type built, which may be a subtype, as when
// a PathParameter goes into the Parameter map. The arguments after the parent are forwarded to
// Created's constructor. The name check comes first, so a taken name throws takenMessage before
// anything is constructed. The index entry points at the key inside the map rather than at name,
// which belongs to the caller.
template <typename Stored, typename Created, typename... Args>
Created* Components::addTo(Map<Stored>& map, std::string const& name, char const* takenMessage,
                           Args&&... args) {
  auto const [place, taken] = entryFor(map, name);
  if (taken) throw std::runtime_error(takenMessage);
  auto created = std::make_unique<Created>(this, std::forward<Args>(args)...);
  Created* const result = created.get();
  auto const stored = map.emplace_hint(place, name, std::move(created));
  namesByNode_[result] = &stored->first;
  return result;
}

// An absent name is ignored. The index entry goes before the map entry, whose erasure frees both
// the node and the key the index pointed at.
template <typename T>
void Components::removeFrom(Map<T>& map, std::string const& name) {
  auto const found = map.find(name);
  if (found == map.end()) return;
  namesByNode_.erase(found->second.get());
  map.erase(found);
}

// Uses the same order as removeFrom, for every entry of one map; other maps and aliases are
// untouched.
template <typename T>
void Components::clear(Map<T>& map) {
  for (auto const& entry : map) namesByNode_.erase(entry.second.get());
  map.clear();
}

Schema* Components::addSchema(std::string const& name) {
  return addTo<Schema, Schema>(schemas_, name, "Schema already exists");
}

Header* Components::addHeader(std::string const& name) {
  return addTo<Header, Header>(headers_, name, "Header already exists");
}

Link* Components::addLink(std::string const& name) {
  return addTo<Link, Link>(links_, name, "Link already exists");
}

Response* Components::addResponse(std::string const& name) {
  return addTo<Response, Response>(responses_, name, "Response already exists");
}

Example* Components::addExample(std::string const& name) {
  return addTo<Example, Example>(examples_, name, "Example already exists");
}

RequestBody* Components::addRequestBody(std::string const& name) {
  return addTo<RequestBody, RequestBody>(requestBodies_, name, "Request body already exists");
}

Callback* Components::addCallback(std::string const& name) {
  return addTo<Callback, Callback>(callbacks_, name, "Callback already exists");
}

PathItem* Components::addPathItem(std::string const& name) {
  return addTo<PathItem, PathItem>(pathItems_, name, "Path item already exists");
}

namespace {

// Only parameter keys are checked for emptiness; the other adds accept an empty name.
void requireParameterKey(std::string const& key) {
  if (key.empty()) throw std::runtime_error("Parameter key cannot be empty");
}

// One message per shared map, used for every kind that goes into it.
constexpr char const* kParameterTaken = "Parameter already exists";
constexpr char const* kSchemeTaken = "Security scheme already exists";

}  // namespace

// key names the entry in the parameters map, and name is passed to the parameter itself. So
// addPathParameter("petIdParam", "petId") is found by parameter("petIdParam"). All four parameter
// kinds share one map, so a key taken by any kind refuses the others.
PathParameter* Components::addPathParameter(std::string const& key, std::string const& name) {
  requireParameterKey(key);
  return addTo<Parameter, PathParameter>(parameters_, key, kParameterTaken, name);
}

QueryParameter* Components::addQueryParameter(std::string const& key, std::string const& name) {
  requireParameterKey(key);
  return addTo<Parameter, QueryParameter>(parameters_, key, kParameterTaken, name);
}

HeaderParameter* Components::addHeaderParameter(std::string const& key, std::string const& name) {
  requireParameterKey(key);
  return addTo<Parameter, HeaderParameter>(parameters_, key, kParameterTaken, name);
}

CookieParameter* Components::addCookieParameter(std::string const& key, std::string const& name) {
  requireParameterKey(key);
  return addTo<Parameter, CookieParameter>(parameters_, key, kParameterTaken, name);
}

// All five scheme kinds share securitySchemes_ and one taken message. The trailing arguments go to
// the scheme's constructor, e.g. parameterName and location become the apiKey scheme's name and
// location.
ApiKeySecurityScheme* Components::addApiKeyScheme(std::string const& name,
                                                  std::string const& parameterName,
                                                  ApiKeySecurityScheme::Location location) {
  return addTo<SecurityScheme, ApiKeySecurityScheme>(securitySchemes_, name, kSchemeTaken,
                                                     parameterName, location);
}

HTTPSecurityScheme* Components::addHttpScheme(std::string const& name,
                                              HTTPSecurityScheme::Scheme scheme) {
  return addTo<SecurityScheme, HTTPSecurityScheme>(securitySchemes_, name, kSchemeTaken, scheme);
}

MutualTLSSecurityScheme* Components::addMutualTlsScheme(std::string const& name) {
  return addTo<SecurityScheme, MutualTLSSecurityScheme>(securitySchemes_, name, kSchemeTaken);
}

OAuth2SecurityScheme* Components::addOAuth2Scheme(std::string const& name) {
  return addTo<SecurityScheme, OAuth2SecurityScheme>(securitySchemes_, name, kSchemeTaken);
}

OpenIdConnectSecurityScheme* Components::addOpenIdConnectScheme(std::string const& name,
                                                                std::string const& url) {
  return addTo<SecurityScheme, OpenIdConnectSecurityScheme>(securitySchemes_, name, kSchemeTaken,
                                                            url);
}

// Removing an absent name does nothing, and aliases that point at the removed node are not touched
// here.
void Components::removeSchema(std::string const& name) { removeFrom(schemas_, name); }
void Components::removeHeader(std::string const& name) { removeFrom(headers_, name); }
void Components::removeLink(std::string const& name) { removeFrom(links_, name); }
void Components::removeResponse(std::string const& name) { removeFrom(responses_, name); }
void Components::removeParameter(std::string const& key) { removeFrom(parameters_, key); }
void Components::removeExample(std::string const& name) { removeFrom(examples_, name); }
void Components::removeRequestBody(std::string const& name) { removeFrom(requestBodies_, name); }
void Components::removeSecurityScheme(std::string const& name) {
  removeFrom(securitySchemes_, name);
}
void Components::removeCallback(std::string const& name) { removeFrom(callbacks_, name); }
void Components::removePathItem(std::string const& name) { removeFrom(pathItems_, name); }

// Each clear empties one kind only; aliases stay.
void Components::clearSchemas() { clear(schemas_); }
void Components::clearHeaders() { clear(headers_); }
void Components::clearLinks() { clear(links_); }
void Components::clearResponses() { clear(responses_); }
void Components::clearParameters() { clear(parameters_); }
void Components::clearExamples() { clear(examples_); }
void Components::clearRequestBodies() { clear(requestBodies_); }
void Components::clearSecuritySchemes() { clear(securitySchemes_); }
void Components::clearCallbacks() { clear(callbacks_); }
void Components::clearPathItems() { clear(pathItems_); }

}  // namespace corvane::openapi
