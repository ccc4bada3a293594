#pragma once

// The root of a document in memory. It owns everything else and keeps an index from operationId to
// operation, maintained from the events that operations raise. Fields are declared so that the
// paths and webhooks (which hold References into the components) go before the components, and
// the index outlives every operation.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Components;
class ExternalDocumentation;
class Info;
class Operation;
class PathItem;
class Paths;
class Reference;
class SecurityRequirement;
class Server;
class Tag;

class OpenAPI : public Node {
 public:
  using Servers = std::vector<std::unique_ptr<Server>>;
  using Webhooks = std::map<std::string, std::unique_ptr<Node>>;
  using SecurityRequirements = std::vector<std::unique_ptr<SecurityRequirement>>;
  using Tags = std::vector<std::unique_ptr<Tag>>;

  // A valid minimal document: "3.1.0", an Info titled "New API" at "0.1.0", empty paths and
  // components.
  OpenAPI();
  ~OpenAPI() override;

  // Keeps the operation-id index.
  void handleEvent(NodeEvent& event) override;

  std::string const& specVersion() const { return specVersion_; }
  Info const* info() const { return info_.get(); }
  Info* info() { return info_.get(); }
  std::optional<std::string> const& jsonSchemaDialect() const { return jsonSchemaDialect_; }
  Servers const& servers() const { return servers_; }
  Paths const* paths() const { return paths_.get(); }
  Paths* paths() { return paths_.get(); }
  Webhooks const& webhooks() const { return webhooks_; }
  Components const* components() const { return components_.get(); }
  Components* components() { return components_.get(); }
  SecurityRequirements const& securityRequirements() const { return securityRequirements_; }
  Tags const& tags() const { return tags_; }
  ExternalDocumentation const* externalDocs() const { return externalDocs_.get(); }
  ExternalDocumentation* externalDocs() { return externalDocs_.get(); }

  void setSpecVersion(std::string const& version) { specVersion_ = version; }
  void setTitle(std::string const& title);
  void setVersion(std::string const& version);
  void setJsonSchemaDialect(std::string const& dialect) { jsonSchemaDialect_ = dialect; }
  void removeJsonSchemaDialect() { jsonSchemaDialect_.reset(); }
  // Throws std::runtime_error "ExternalDocs already exists" when there is one.
  ExternalDocumentation* addExternalDocs(std::string const& url);
  void removeExternalDocs();

  // Throws what the Server constructor throws; then nothing is appended.
  Server* addServer(std::string const& url);
  Server* findServer(std::string const& url);
  // Indexes past the end throw std::out_of_range.
  void removeServerAt(std::size_t index);
  void clearServers();

  // Through a Reference; null when absent or dangling.
  PathItem const* webhook(std::string const& name) const;
  PathItem* webhook(std::string const& name);
  Node const* webhookNode(std::string const& name) const;
  Node* webhookNode(std::string const& name);
  // Throws std::runtime_error "Webhook already exists" for a taken name.
  PathItem* addWebhook(std::string const& name);
  // Throw std::runtime_error "Path already exists" for a taken name.
  Reference* addWebhookRef(std::string const& name, PathItem* target);
  Reference* addWebhookRef(std::string const& name, Reference* target);
  void removeWebhook(std::string const& name);
  void clearWebhooks();

  SecurityRequirement* addSecurityRequirement();
  void removeSecurityRequirementAt(std::size_t index);
  void clearSecurityRequirements();

  // Tag names need not be unique; findTag answers the first.
  Tag* addTag(std::string const& name);
  Tag const* findTag(std::string const& name) const;
  Tag* findTag(std::string const& name);
  // The caller keeps operations from linking a removed tag.
  void removeTagAt(std::size_t index);
  void clearTags();
  // Not stable: tags that compare equal may end in any order.
  void sortTags(std::function<bool(Tag const*, Tag const*)> const& before);

  Operation const* operationById(std::string const& operationId) const;
  Operation* operationById(std::string const& operationId);

 private:
  Reference* storeWebhookReference(std::string const& name, Node* target);

  std::map<std::string, Operation*> operationsById_;
  std::unique_ptr<Components> components_;
  std::string specVersion_;
  std::unique_ptr<Info> info_;
  std::optional<std::string> jsonSchemaDialect_;
  Servers servers_;
  std::unique_ptr<Paths> paths_;
  Webhooks webhooks_;
  SecurityRequirements securityRequirements_;
  Tags tags_;
  std::unique_ptr<ExternalDocumentation> externalDocs_;
};

}  // namespace corvane::openapi
