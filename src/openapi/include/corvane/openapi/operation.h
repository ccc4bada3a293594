#pragma once

// An Operation object of a path item. It announces its creation, its id changes and its removal to
// the document root through node events, which is how the root keeps its operation-id index.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/openapi/node.h"
#include "corvane/openapi/parameter.h"

namespace corvane::openapi {

class Callback;
class CookieParameter;
class ExternalDocumentation;
class HeaderParameter;
class PathParameter;
class QueryParameter;
class Reference;
class RequestBody;
class Responses;
class SecurityRequirement;
class Server;
class Tag;

class Operation : public Node {
 public:
  using Tags = std::vector<Tag*>;
  using Parameters = std::vector<std::unique_ptr<Node>>;
  using Callbacks = std::map<std::string, std::unique_ptr<Node>>;
  using SecurityRequirements = std::vector<std::unique_ptr<SecurityRequirement>>;
  using Servers = std::vector<std::unique_ptr<Server>>;

  // Announces OperationAddedEvent as its last step.
  explicit Operation(Node* parent);
  // Announces OperationRemovedEvent first, while the operation and its owners are whole.
  ~Operation() override;

  // Every tag name the operation gives, declared at the top level or not: what a rewrite keeps.
  Tags const& tags() const { return tags_; }
  // Only the tags linked to a top-level tag, in the operation's order: what lint, diff and the
  // generators mean by an operation's tags.
  Tags declaredTags() const;
  std::optional<std::string> const& summary() const { return summary_; }
  std::optional<std::string> const& description() const { return description_; }
  ExternalDocumentation const* externalDocs() const { return externalDocs_.get(); }
  ExternalDocumentation* externalDocs() { return externalDocs_.get(); }
  std::optional<std::string> const& operationId() const { return operationId_; }
  Parameters const& parameters() const { return parameters_; }
  Node const* requestBodyNode() const { return requestBody_.get(); }
  Node* requestBodyNode() { return requestBody_.get(); }
  Responses const* responses() const { return responses_.get(); }
  Responses* responses() { return responses_.get(); }
  Callbacks const& callbacks() const { return callbacks_; }
  bool deprecated() const { return deprecated_; }
  bool inheritsSecurity() const { return inheritsSecurity_; }
  SecurityRequirements const& securityRequirements() const { return securityRequirements_; }
  Servers const& servers() const { return servers_; }

  // Links the document's first top-level tag of that name (again, if already linked); when the
  // document has none, a tag of that name that the operation itself owns (not a top-level tag).
  Tag* addTag(std::string const& name);
  bool hasTag(std::string const& name) const;
  bool hasTag(Tag const* tag) const;
  Tag const* findTag(std::string const& name) const;
  Tag* findTag(std::string const& name);
  // Indexes past the end throw std::out_of_range.
  void removeTag(std::size_t index);
  void clearTags() { tags_.clear(); }

  void setSummary(std::string const& summary) { summary_ = summary; }
  void removeSummary() { summary_.reset(); }
  void setDescription(std::string const& description) { description_ = description; }
  void removeDescription() { description_.reset(); }
  // The existing object, unchanged, when there is one.
  ExternalDocumentation* addExternalDocs(std::string const& url);
  void removeExternalDocs();

  // Throws std::runtime_error "OperationId cannot be empty"; the same id announces nothing.
  void setOperationId(std::string const& operationId);
  void removeOperationId();

  // Throw std::runtime_error "Parameter already exists" when an own parameter has that name and
  // location.
  PathParameter* addPathParameter(std::string const& name);
  QueryParameter* addQueryParameter(std::string const& name);
  HeaderParameter* addHeaderParameter(std::string const& name);
  CookieParameter* addCookieParameter(std::string const& name);
  Reference* addParameterRef(Parameter* target);
  Reference* addParameterRef(Reference* target);
  // The same test, then a Reference to `target` stored at `index` (at most the count): a list
  // read from a document keeps its order when an entry's target is known only later.
  Reference* insertParameterRef(std::size_t index, Parameter* target);
  // Resolved; an index past the end throws std::out_of_range.
  Parameter const* parameter(std::size_t index) const;
  Parameter* parameter(std::size_t index);
  // The first own parameter with exactly that name and location; dangling References are skipped.
  Parameter const* parameter(std::string const& name, Parameter::Location location) const;
  Parameter* parameter(std::string const& name, Parameter::Location location);
  void removeParameter(std::size_t index);
  void clearParameters();
  // Own parameters, then the path item's that no earlier one matches by name and location.
  std::vector<Parameter const*> effectiveParameters() const;

  // Resolved; null when empty or when a Reference's target is gone.
  RequestBody const* requestBody() const;
  RequestBody* requestBody();
  // The body, created when the slot is empty; a stored Reference stays and its target is answered.
  RequestBody* setRequestBody();
  Reference* setRequestBodyRef(RequestBody* target);
  Reference* setRequestBodyRef(Reference* target);
  void removeRequestBody();

  Callback const* callback(std::string const& name) const;
  Callback* callback(std::string const& name);
  Node const* callbackNode(std::string const& name) const;
  Node* callbackNode(std::string const& name);
  // Throw std::runtime_error "Callback already exists" for a taken name.
  Callback* addCallback(std::string const& name);
  Reference* addCallbackRef(std::string const& name, Callback* target);
  Reference* addCallbackRef(std::string const& name, Reference* target);
  void removeCallback(std::string const& name);
  void clearCallbacks();

  void setDeprecated(bool deprecated) { deprecated_ = deprecated; }
  // True drops the own requirements: the document's apply again.
  void setInheritsSecurity(bool inherits);
  // Also turns inherited security off.
  SecurityRequirement* addSecurityRequirement();
  void removeSecurityRequirement(std::size_t index);
  void clearSecurityRequirements();

  // Throws what the Server constructor throws; then nothing is appended.
  Server* addServer(std::string const& url);
  void removeServer(std::size_t index);
  void clearServers();

 private:
  template <typename Kind>
  Kind* appendParameter(std::string const& name, Parameter::Location location);
  Reference* insertParameterReference(std::size_t index, Node* target);
  Reference* storeCallbackReference(std::string const& name, Node* target);
  Tag* undeclaredTag(std::string const& name);

  Tags tags_;
  std::vector<std::unique_ptr<Tag>> undeclaredTags_;
  std::optional<std::string> summary_;
  std::optional<std::string> description_;
  std::unique_ptr<ExternalDocumentation> externalDocs_;
  std::optional<std::string> operationId_;
  Parameters parameters_;
  std::unique_ptr<Node> requestBody_;
  std::unique_ptr<Responses> responses_;
  Callbacks callbacks_;
  bool deprecated_ = false;
  bool inheritsSecurity_ = true;
  SecurityRequirements securityRequirements_;
  Servers servers_;
};

}  // namespace corvane::openapi
