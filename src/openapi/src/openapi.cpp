/*
 * Implements the document root. On construction it creates components, info and paths, and it owns
 * servers, tags, security requirements, external docs and named webhooks. It also keeps an index
 * from operation id to operation, fed only through handleEvent as operations anywhere below the
 * root report being added, removed or renamed, so lookup by id needs no tree scan. Index-based
 * removals throw out_of_range for a bad index. Adds into single or named slots throw when the slot
 * or name is already taken.
 */
#include "corvane/openapi/openapi.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "corvane/openapi/components.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "node_slots.h"

namespace corvane::openapi {

namespace {

// An id takes part in the index only when it is present and non-empty; a missing or empty id is
// neither inserted nor erased.
bool counts(std::optional<std::string> const& operationId) {
  return operationId.has_value() && !operationId->empty();
}

template <typename Container>
void eraseAt(Container& container, std::size_t index) {
  // Checked before erase because begin() + index past the end is undefined; an index equal to size
  // is refused too.
  if (index >= container.size()) throw std::out_of_range("index out of range");
  container.erase(container.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

// The root has no parent, so events dispatched by descendants end here; components, info and paths
// exist from the start.
OpenAPI::OpenAPI()
    : Node(nullptr, NodeType::OpenAPI),
      components_(std::make_unique<Components>(this)),
      specVersion_("3.1.0"),
      info_(std::make_unique<Info>(this)),
      paths_(std::make_unique<Paths>(this)) {}

OpenAPI::~OpenAPI() = default;

void OpenAPI::handleEvent(NodeEvent& event) {
  if (auto const* added = std::get_if<OperationAddedEvent>(&event)) {
    auto const& operationId = added->operation->operationId();
    // try_emplace keeps the first operation registered under an id, so a later operation with the
    // same id is not indexed.
    if (counts(operationId)) operationsById_.try_emplace(*operationId, added->operation);
  } else if (auto const* removed = std::get_if<OperationRemovedEvent>(&event)) {
    // Erases by id alone; the stored pointer is not compared with the operation being removed.
    if (counts(removed->operationId)) operationsById_.erase(*removed->operationId);
  } else if (auto const* changed = std::get_if<OperationIdChangedEvent>(&event)) {
    // The old entry is dropped before the new one is inserted, so renaming from "a" to "b" leaves
    // only "b"; a change to no id just removes "a".
    if (counts(changed->oldOperationId)) operationsById_.erase(*changed->oldOperationId);
    if (counts(changed->newOperationId)) {
      operationsById_.try_emplace(*changed->newOperationId, changed->operation);
    }
  }
}

// Title and version are forwarded to the Info node, which holds them.
void OpenAPI::setTitle(std::string const& title) { info_->setTitle(title); }

void OpenAPI::setVersion(std::string const& version) { info_->setVersion(version); }

ExternalDocumentation* OpenAPI::addExternalDocs(std::string const& url) {
  if (externalDocs_) throw std::runtime_error("ExternalDocs already exists");
  externalDocs_ = std::make_unique<ExternalDocumentation>(this, url);
  return externalDocs_.get();
}

void OpenAPI::removeExternalDocs() { externalDocs_.reset(); }

// Servers keep insertion order and duplicate URLs are allowed; findServer returns the first match.
Server* OpenAPI::addServer(std::string const& url) {
  servers_.push_back(std::make_unique<Server>(this, url));
  return servers_.back().get();
}

Server* OpenAPI::findServer(std::string const& url) {
  for (auto const& server : servers_) {
    if (server->url() == url) return server.get();
  }
  return nullptr;
}

void OpenAPI::removeServerAt(std::size_t index) { eraseAt(servers_, index); }

void OpenAPI::clearServers() { servers_.clear(); }

// webhookNode returns the stored entry, which may be an inline PathItem or a Reference; resolveAs
// turns it into the PathItem it stands for, or null.
PathItem const* OpenAPI::webhook(std::string const& name) const {
  return resolveAs<PathItem>(webhookNode(name));
}

PathItem* OpenAPI::webhook(std::string const& name) {
  return resolveAs<PathItem>(webhookNode(name));
}

Node const* OpenAPI::webhookNode(std::string const& name) const {
  return findEntry(webhooks_, name);
}

Node* OpenAPI::webhookNode(std::string const& name) { return findEntry(webhooks_, name); }

// Throws on a duplicate name instead of replacing, so the existing entry and pointers to it
// remain.
PathItem* OpenAPI::addWebhook(std::string const& name) {
  if (webhooks_.count(name) != 0) throw std::runtime_error("Webhook already exists");
  auto pathItem = std::make_unique<PathItem>(this);
  PathItem* const result = pathItem.get();
  webhooks_.emplace(name, std::move(pathItem));
  return result;
}

// Shared by both addWebhookRef overloads: the target builds a Reference parented to this document,
// so a webhook can point at a PathItem or chain through another Reference. The name check runs
// before addReference, so a refused name creates no Reference.
Reference* OpenAPI::storeWebhookReference(std::string const& name, Node* target) {
  if (webhooks_.count(name) != 0) throw std::runtime_error("Path already exists");
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  webhooks_.emplace(name, std::move(reference));
  return result;
}

Reference* OpenAPI::addWebhookRef(std::string const& name, PathItem* target) {
  return storeWebhookReference(name, target);
}

Reference* OpenAPI::addWebhookRef(std::string const& name, Reference* target) {
  return storeWebhookReference(name, target);
}

// Erasing a name that is not present does nothing.
void OpenAPI::removeWebhook(std::string const& name) { webhooks_.erase(name); }

void OpenAPI::clearWebhooks() { webhooks_.clear(); }

SecurityRequirement* OpenAPI::addSecurityRequirement() {
  securityRequirements_.push_back(std::make_unique<SecurityRequirement>(this));
  return securityRequirements_.back().get();
}

void OpenAPI::removeSecurityRequirementAt(std::size_t index) {
  eraseAt(securityRequirements_, index);
}

void OpenAPI::clearSecurityRequirements() { securityRequirements_.clear(); }

Tag* OpenAPI::addTag(std::string const& name) {
  tags_.push_back(std::make_unique<Tag>(this, name));
  return tags_.back().get();
}

Tag const* OpenAPI::findTag(std::string const& name) const {
  for (auto const& tag : tags_) {
    if (tag->name() == name) return tag.get();
  }
  return nullptr;
}

Tag* OpenAPI::findTag(std::string const& name) {
  for (auto const& tag : tags_) {
    if (tag->name() == name) return tag.get();
  }
  return nullptr;
}

void OpenAPI::removeTagAt(std::size_t index) { eraseAt(tags_, index); }

void OpenAPI::clearTags() { tags_.clear(); }

// std::sort is not stable, so tags the comparator treats as equal may change order; only the
// owning pointers move, so Tag pointers held elsewhere stay valid.
void OpenAPI::sortTags(std::function<bool(Tag const*, Tag const*)> const& before) {
  std::sort(tags_.begin(), tags_.end(),
            [&before](std::unique_ptr<Tag> const& left, std::unique_ptr<Tag> const& right) {
              return before(left.get(), right.get());
            });
}

// Reads only the index that handleEvent maintains; an operation without an id, or whose id was
// registered first by another operation, is not found.
Operation const* OpenAPI::operationById(std::string const& operationId) const {
  auto const found = operationsById_.find(operationId);
  return found == operationsById_.end() ? nullptr : found->second;
}

Operation* OpenAPI::operationById(std::string const& operationId) {
  auto const found = operationsById_.find(operationId);
  return found == operationsById_.end() ? nullptr : found->second;
}

}  // namespace corvane::openapi
