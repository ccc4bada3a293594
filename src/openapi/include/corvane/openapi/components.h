#pragma once

// The "components" object: the shared, named objects that the rest of a document reaches through
// "$ref", in ten maps, plus the reverse lookup from a shared object to its name. Entries of the
// maps are never References; an entry that a document writes as a reference to another place is
// kept apart, as an alias.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/http_security_scheme.h"
#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Callback;
class CookieParameter;
class Example;
class Header;
class HeaderParameter;
class Link;
class MutualTLSSecurityScheme;
class OAuth2SecurityScheme;
class OpenIdConnectSecurityScheme;
class Parameter;
class PathItem;
class PathParameter;
class Reference;
class QueryParameter;
class RequestBody;
class Response;
class Schema;
class SecurityScheme;

class Components : public Node {
 public:
  template <typename T>
  using Map = std::map<std::string, std::unique_ptr<T>>;

  explicit Components(Node* parent);
  ~Components() override;

  bool isEmpty() const;

  Map<Schema> const& schemas() const { return schemas_; }
  Map<Header> const& headers() const { return headers_; }
  Map<Link> const& links() const { return links_; }
  Map<Response> const& responses() const { return responses_; }
  Map<Parameter> const& parameters() const { return parameters_; }
  Map<Example> const& examples() const { return examples_; }
  Map<RequestBody> const& requestBodies() const { return requestBodies_; }
  Map<SecurityScheme> const& securitySchemes() const { return securitySchemes_; }
  Map<Callback> const& callbacks() const { return callbacks_; }
  Map<PathItem> const& pathItems() const { return pathItems_; }

  Schema const* schema(std::string const& name) const;
  Schema* schema(std::string const& name);
  Header const* header(std::string const& name) const;
  Header* header(std::string const& name);
  Link const* link(std::string const& name) const;
  Link* link(std::string const& name);
  Response const* response(std::string const& name) const;
  Response* response(std::string const& name);
  Parameter const* parameter(std::string const& key) const;
  Parameter* parameter(std::string const& key);
  Example const* example(std::string const& name) const;
  Example* example(std::string const& name);
  RequestBody const* requestBody(std::string const& name) const;
  RequestBody* requestBody(std::string const& name);
  SecurityScheme const* securityScheme(std::string const& name) const;
  SecurityScheme* securityScheme(std::string const& name);
  Callback const* callback(std::string const& name) const;
  Callback* callback(std::string const& name);
  PathItem const* pathItem(std::string const& name) const;
  PathItem* pathItem(std::string const& name);

  // Entries written as a reference ("Reference": {"$ref": "#/components/headers/ETag"}), by
  // section ("headers") and name. They are no shared objects of their own: engines meet their
  // targets under the targets' names, and the writer gives them back as references.
  using Aliases = std::map<std::string, std::map<std::string, std::unique_ptr<Reference>>>;
  Aliases const& aliases() const { return aliases_; }
  // Throws std::runtime_error "Alias already exists" for a taken section and name.
  Reference* addAlias(std::string const& section, std::string const& name, Node* target);

  // The name under which that very object is registered; nothing for any other node.
  std::optional<std::string> nodeKey(Node const* node) const;

  // Each throws std::runtime_error "<Kind> already exists" for a name its own map holds.
  Schema* addSchema(std::string const& name);
  Header* addHeader(std::string const& name);
  Link* addLink(std::string const& name);
  Response* addResponse(std::string const& name);
  Example* addExample(std::string const& name);
  RequestBody* addRequestBody(std::string const& name);
  Callback* addCallback(std::string const& name);
  PathItem* addPathItem(std::string const& name);

  // `key` is the name under "components/parameters", `name` the parameter's own. Throw
  // std::runtime_error "Parameter key cannot be empty" or "Parameter already exists".
  PathParameter* addPathParameter(std::string const& key, std::string const& name);
  QueryParameter* addQueryParameter(std::string const& key, std::string const& name);
  HeaderParameter* addHeaderParameter(std::string const& key, std::string const& name);
  CookieParameter* addCookieParameter(std::string const& key, std::string const& name);

  // Throw std::runtime_error "Security scheme already exists" for a taken name.
  ApiKeySecurityScheme* addApiKeyScheme(std::string const& name, std::string const& parameterName,
                                        ApiKeySecurityScheme::Location location);
  HTTPSecurityScheme* addHttpScheme(std::string const& name, HTTPSecurityScheme::Scheme scheme);
  MutualTLSSecurityScheme* addMutualTlsScheme(std::string const& name);
  OAuth2SecurityScheme* addOAuth2Scheme(std::string const& name);
  OpenIdConnectSecurityScheme* addOpenIdConnectScheme(std::string const& name,
                                                      std::string const& url);

  void removeSchema(std::string const& name);
  void removeHeader(std::string const& name);
  void removeLink(std::string const& name);
  void removeResponse(std::string const& name);
  void removeParameter(std::string const& key);
  void removeExample(std::string const& name);
  void removeRequestBody(std::string const& name);
  void removeSecurityScheme(std::string const& name);
  void removeCallback(std::string const& name);
  void removePathItem(std::string const& name);

  void clearSchemas();
  void clearHeaders();
  void clearLinks();
  void clearResponses();
  void clearParameters();
  void clearExamples();
  void clearRequestBodies();
  void clearSecuritySchemes();
  void clearCallbacks();
  void clearPathItems();

 private:
  template <typename Stored, typename Created, typename... Args>
  Created* addTo(Map<Stored>& map, std::string const& name, char const* takenMessage,
                 Args&&... args);
  template <typename T>
  void removeFrom(Map<T>& map, std::string const& name);
  template <typename T>
  void clear(Map<T>& map);

  Map<Schema> schemas_;
  Map<Header> headers_;
  Map<Link> links_;
  Map<Response> responses_;
  Map<Parameter> parameters_;
  Map<Example> examples_;
  Map<RequestBody> requestBodies_;
  Map<SecurityScheme> securitySchemes_;
  Map<Callback> callbacks_;
  Map<PathItem> pathItems_;
  // Points at the keys of the maps, which stay where they are while their entries live.
  std::unordered_map<Node const*, std::string const*> namesByNode_;
  Aliases aliases_;
};

}  // namespace corvane::openapi
