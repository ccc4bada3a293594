#pragma once

// The base of every object of an OpenAPI document in memory: parent link, kind, vendor extensions
// and the set of references that point at the object. Parents own their children; a Reference
// points at its target without owning it and is nulled when the target goes. Most objects have
// neither extensions nor references: both live behind pointers that stay null until first used,
// so that a document of tens of thousands of objects pays for them only where they are.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "corvane/openapi/model_value.h"
#include "corvane/openapi/node_event.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {

// The kinds of model objects. Parameters, security schemes and OAuth flows have sub-kinds numbered
// right after their base kind, in the order of their location or type enumerations.
enum class NodeType : std::int32_t {
  OpenAPI = 0,
  Info = 1,
  Contact = 2,
  License = 3,
  Server = 4,
  ServerVariable = 5,
  Components = 6,
  Paths = 7,
  PathItem = 8,
  Operation = 9,
  ExternalDocumentation = 10,
  Parameter = 11,
  PathParameter = 12,
  QueryParameter = 13,
  HeaderParameter = 14,
  CookieParameter = 15,
  RequestBody = 16,
  MediaType = 17,
  Encoding = 18,
  Responses = 19,
  Response = 20,
  Callback = 21,
  Example = 22,
  Link = 23,
  Header = 24,
  Tag = 25,
  Reference = 26,
  Schema = 27,
  Discriminator = 28,
  XML = 29,
  SecurityScheme = 30,
  ApiKeySecurityScheme = 31,
  HttpSecurityScheme = 32,
  MutualTlsSecurityScheme = 33,
  OAuth2SecurityScheme = 34,
  OpenIdConnectSecurityScheme = 35,
  OAuthFlows = 36,
  OAuthFlow = 37,
  ImplicitOAuthFlow = 38,
  PasswordOAuthFlow = 39,
  ClientCredentialsOAuthFlow = 40,
  AuthorizationCodeOAuthFlow = 41,
  SecurityRequirement = 42,
};

class OpenAPIReadResult;
class Reference;

class Node {
 public:
  using Extensions = std::map<std::string, ModelValue>;

  Node(Node* parent, NodeType nodeType);
  // Destroys the extensions, then nulls every Reference that still points here. Derived parts (and
  // with them whole subtrees) are gone by then.
  virtual ~Node();
  Node(Node const&) = delete;
  Node& operator=(Node const&) = delete;

  // A new Reference to this node, owned by the caller and registered here; `parent` becomes its
  // parent. Reference overrides this so that references never chain.
  virtual std::unique_ptr<Reference> addReference(Node* parent);
  // The object that this node stands for: itself, or a Reference's target (possibly null).
  virtual Node const* resolveNode() const;
  virtual Node* resolveNode();
  // Called for every event raised at or below this node; only the document root reacts.
  virtual void handleEvent(NodeEvent& event);

  template <typename T>
  T const* resolveNodeAs() const {
    return dynamic_cast<T const*>(resolveNode());
  }
  template <typename T>
  T* resolveNodeAs() {
    return dynamic_cast<T*>(resolveNode());
  }

  Node const* parent() const { return parent_; }
  Node* parent() { return parent_; }
  NodeType nodeType() const { return nodeType_; }
  // The topmost ancestor; the document root answers itself.
  Node const* root() const;
  Node* root();

  Extensions const& extensions() const;
  jv::JV const* extension(std::string const& name) const;
  jv::JV* extension(std::string const& name);
  // The value under `name`, created as null when absent. The node keeps ownership.
  jv::JV* addExtension(std::string const& name);
  // Stores a deep copy of `value`; the caller keeps its value.
  void setExtension(std::string const& name, jv::JV const* value);
  // Stores `value` itself, which must outlive this node: the reader's way with source values.
  void borrowExtension(std::string const& name, jv::JV const* value);
  void removeExtension(std::string const& name);
  void clearExtensions();

  std::unordered_set<Reference*> const& references() const;
  // Forgets the References without touching them; the caller re-targets or destroys them before
  // this node goes.
  void clearReferences() { references_.reset(); }

  // Hands the event to this node and every ancestor, nearest first.
  void dispatchEvent(NodeEvent& event);

 private:
  friend class NodeVisitor;
  friend class OpenAPIReadResult;
  friend class Reference;

  void addReferrer(Reference* reference);
  void removeReferrer(Reference* reference);

  Node* parent_;
  NodeType nodeType_;
  // The mark of the last walk that handled this node (see NodeVisitor); fills the padding after
  // the kind.
  mutable std::uint32_t visitMark_ = 0;
  // The value this node was read from, recorded by the read result that owns the document: a
  // field instead of a table keyed by node, as every node read has one. Null when not read.
  mutable jv::JV const* sourceValue_ = nullptr;
  std::unique_ptr<Extensions> extensions_;
  std::unique_ptr<std::unordered_set<Reference*>> references_;
};

// Raised by consumers of the model (never by the model itself) about one object.
class NodeError : public std::runtime_error {
 public:
  NodeError(std::string const& message, Node const* node)
      : std::runtime_error(message), node_(node) {}
  Node const* node() const noexcept { return node_; }

 private:
  Node const* node_;
};

}  // namespace corvane::openapi
