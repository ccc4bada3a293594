/*
 * Implements an API operation node: tags, parameters, request body, callbacks, security
 * requirements, servers and external docs, each owned directly or held through a Reference.
 * Construction, destruction and id changes dispatch events so the document root can keep its id
 * index current. Parameters are unique per name and location among entries that resolve, and
 * effectiveParameters merges in the parent PathItem's parameters, with the operation's own taking
 * precedence. A tag is looked up in the document's declared list first; otherwise the operation
 * creates and owns one itself.
 */
#include "corvane/openapi/operation.h"

#include <algorithm>
#include <stdexcept>

#include "corvane/foundation/assert.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "node_slots.h"

namespace corvane::openapi {

namespace {

template <typename Container>
void eraseAt(Container& container, std::size_t index) {
  if (index >= container.size()) throw std::out_of_range("index out of range");
  container.erase(container.begin() + static_cast<std::ptrdiff_t>(index));
}

// Two parameters collide only when both name and location match, so "id" in path and "id" in query
// can coexist.
bool sameNameAndLocation(Parameter const* left, Parameter const* right) {
  return left->name() == right->name() && left->location() == right->location();
}

}  // namespace

Operation::Operation(Node* parent)
    : Node(parent, NodeType::Operation), responses_(std::make_unique<Responses>(this)) {
  // Sent while operationId_ is still unset, so the root indexes nothing yet; the id enters the
  // index later through the change event from setOperationId.
  NodeEvent event = OperationAddedEvent{this};
  dispatchEvent(event);
}

Operation::~Operation() {
  // The event is built from this operation so the root can drop the operation's current id from
  // its index.
  NodeEvent event = OperationRemovedEvent(this);
  dispatchEvent(event);
}

Tag* Operation::addTag(std::string const& name) {
  // When the root is not an OpenAPI document, no declared lookup happens and the tag always comes
  // from undeclaredTag.
  auto* const document = dynamic_cast<OpenAPI*>(root());
  Tag* tag = document != nullptr ? document->findTag(name) : nullptr;
  if (tag == nullptr) tag = undeclaredTag(name);
  // There is no duplicate check, so adding the same name twice stores the same Tag pointer twice.
  tags_.push_back(tag);
  return tag;
}

// Operations may name tags the document does not list; the operation owns those, one per name.
Tag* Operation::undeclaredTag(std::string const& name) {
  // A linear search by name; a new Tag is parented to this operation, which is how declaredTags
  // later tells the two kinds apart.
  for (auto const& tag : undeclaredTags_) {
    if (tag->name() == name) return tag.get();
  }
  undeclaredTags_.push_back(std::make_unique<Tag>(this, name));
  return undeclaredTags_.back().get();
}

// Keeps the order in which tags were added, and repeats a tag that was added more than once.
Operation::Tags Operation::declaredTags() const {
  Tags declared;
  for (Tag* tag : tags_) {
    // Undeclared tags are owned by the operation itself; declared ones by the document.
    if (tag->parent() != this) declared.push_back(tag);
  }
  return declared;
}

bool Operation::hasTag(std::string const& name) const { return findTag(name) != nullptr; }

bool Operation::hasTag(Tag const* tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

Tag const* Operation::findTag(std::string const& name) const {
  for (Tag const* tag : tags_) {
    if (tag->name() == name) return tag;
  }
  return nullptr;
}

Tag* Operation::findTag(std::string const& name) {
  for (Tag* tag : tags_) {
    if (tag->name() == name) return tag;
  }
  return nullptr;
}

// Removes only the pointer at that position; the Tag itself is not destroyed, including an
// undeclared one this operation owns.
void Operation::removeTag(std::size_t index) { eraseAt(tags_, index); }

ExternalDocumentation* Operation::addExternalDocs(std::string const& url) {
  // Unlike the document-level version, this does not throw when docs exist: it returns the
  // existing object and ignores url.
  if (!externalDocs_) externalDocs_ = std::make_unique<ExternalDocumentation>(this, url);
  return externalDocs_.get();
}

void Operation::removeExternalDocs() { externalDocs_.reset(); }

void Operation::setOperationId(std::string const& operationId) {
  // Setting the same id again sends no event. This comparison runs before the emptiness check.
  if (operationId_ == operationId) return;
  // An empty id is refused; removeOperationId is the way to clear it.
  if (operationId.empty()) throw std::runtime_error("OperationId cannot be empty");
  // Handlers see the previous id on the operation and take both ids from the event.
  NodeEvent event = OperationIdChangedEvent{this, operationId_, operationId};
  dispatchEvent(event);
  // Assigned only after dispatch returns, so if a handler throws, the old id stays in place.
  operationId_ = operationId;
}

void Operation::removeOperationId() {
  // Sends no event when there is no id to remove.
  if (!operationId_) return;
  NodeEvent event = OperationIdChangedEvent{this, operationId_, std::nullopt};
  dispatchEvent(event);
  operationId_.reset();
}

template <typename Kind>
Kind* Operation::appendParameter(std::string const& name, Parameter::Location location) {
  // The duplicate check sees through References, using the resolved parameter's name and location;
  // entries that do not resolve are not considered.
  if (parameter(name, location) != nullptr) throw std::runtime_error("Parameter already exists");
  auto parameter = std::make_unique<Kind>(this, name);
  Kind* const result = parameter.get();
  parameters_.push_back(std::move(parameter));
  return result;
}

PathParameter* Operation::addPathParameter(std::string const& name) {
  return appendParameter<PathParameter>(name, Parameter::Location::path);
}

QueryParameter* Operation::addQueryParameter(std::string const& name) {
  return appendParameter<QueryParameter>(name, Parameter::Location::query);
}

HeaderParameter* Operation::addHeaderParameter(std::string const& name) {
  return appendParameter<HeaderParameter>(name, Parameter::Location::header);
}

CookieParameter* Operation::addCookieParameter(std::string const& name) {
  return appendParameter<CookieParameter>(name, Parameter::Location::cookie);
}

Reference* Operation::insertParameterReference(std::size_t index, Node* target) {
  // A Reference without a live parameter behind it has no name to test, so it is refused.
  Parameter const* const resolved = resolveAs<Parameter>(static_cast<Node const*>(target));
  if (resolved == nullptr) throw std::runtime_error("Reference has no target");
  // Uses the same uniqueness rule as inline parameters, applied to the resolved target's name and
  // location.
  if (parameter(resolved->name(), resolved->location()) != nullptr) {
    throw std::runtime_error("Parameter already exists");
  }
  // An index equal to size appends. All checks run before addReference, so a refused insert
  // creates no Reference.
  if (index > parameters_.size()) throw std::out_of_range("index out of range");
  auto const stored = parameters_.insert(parameters_.begin() + static_cast<std::ptrdiff_t>(index),
                                         target->addReference(this));
  // addReference yields a Reference, so the stored element can be cast back to one.
  return static_cast<Reference*>(stored->get());
}

Reference* Operation::addParameterRef(Parameter* target) {
  // Appending is an insert at the current size, which reuses the same checks.
  return insertParameterReference(parameters_.size(), target);
}

Reference* Operation::addParameterRef(Reference* target) {
  return insertParameterReference(parameters_.size(), target);
}

Reference* Operation::insertParameterRef(std::size_t index, Parameter* target) {
  return insertParameterReference(index, target);
}

Parameter const* Operation::parameter(std::size_t index) const {
  // at() throws out_of_range for a bad index; an entry that does not resolve to a Parameter yields
  // null.
  return resolveAs<Parameter>(static_cast<Node const*>(parameters_.at(index).get()));
}

Parameter* Operation::parameter(std::size_t index) {
  return resolveAs<Parameter>(parameters_.at(index).get());
}

Parameter const* Operation::parameter(std::string const& name, Parameter::Location location) const {
  for (auto const& stored : parameters_) {
    Parameter const* const candidate = resolveAs<Parameter>(static_cast<Node const*>(stored.get()));
    if (candidate != nullptr && candidate->name() == name && candidate->location() == location) {
      return candidate;
    }
  }
  return nullptr;
}

Parameter* Operation::parameter(std::string const& name, Parameter::Location location) {
  // Reuses the const lookup; the const_cast is valid because this object itself is non-const.
  auto const* found = static_cast<Operation const*>(this)->parameter(name, location);
  return const_cast<Parameter*>(found);
}

void Operation::removeParameter(std::size_t index) { eraseAt(parameters_, index); }

void Operation::clearParameters() { parameters_.clear(); }

// Builds the list the operation actually uses. Its own resolvable parameters come first, in order,
// then each PathItem parameter not matched by name and location. For example, own query "limit"
// plus path-level query "limit" and path "id" gives [own limit, id].
std::vector<Parameter const*> Operation::effectiveParameters() const {
  // When the parent is not a PathItem, only the operation's own parameters are returned.
  auto const* const pathItem = dynamic_cast<PathItem const*>(parent());
  std::size_t const pathLevelCount = pathItem == nullptr ? 0 : pathItem->parameters().size();
  std::vector<Parameter const*> result;
  result.reserve(parameters_.size() + pathLevelCount);
  for (auto const& stored : parameters_) {
    Parameter const* const own = resolveAs<Parameter>(static_cast<Node const*>(stored.get()));
    if (own != nullptr) result.push_back(own);
  }
  if (pathItem == nullptr) return result;
  for (auto const& stored : pathItem->parameters()) {
    Parameter const* const shared = resolveAs<Parameter>(static_cast<Node const*>(stored.get()));
    if (shared == nullptr) continue;
    // Because the check runs against the growing result, a later path-level entry that matches an
    // earlier path-level entry is dropped too.
    bool const overridden = std::any_of(
        result.begin(), result.end(),
        [shared](Parameter const* taken) { return sameNameAndLocation(taken, shared); });
    if (!overridden) result.push_back(shared);
  }
  return result;
}

RequestBody const* Operation::requestBody() const {
  if (!requestBody_) return nullptr;
  NodeType const type = requestBody_->nodeType();
  // The setters here store only a RequestBody or a Reference; any other node type in the slot is
  // treated as unreachable.
  if (type != NodeType::RequestBody && type != NodeType::Reference) {
    corvane::unreachable("request body slot holds another object", "src/openapi/src/operation",
                         __LINE__);
  }
  return resolveAs<RequestBody>(static_cast<Node const*>(requestBody_.get()));
}

RequestBody* Operation::requestBody() {
  // Delegates to the const version; the cast is valid because this object is non-const.
  return const_cast<RequestBody*>(static_cast<Operation const*>(this)->requestBody());
}

RequestBody* Operation::setRequestBody() {
  // Keeps whatever the slot holds. If it holds a Reference, the resolved target is returned rather
  // than a new inline body.
  if (!requestBody_) requestBody_ = std::make_unique<RequestBody>(this);
  return requestBody();
}

Reference* Operation::setRequestBodyRef(RequestBody* target) {
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  // Replaces the previous content of the slot, destroying an earlier inline body or Reference.
  requestBody_ = std::move(reference);
  return result;
}

Reference* Operation::setRequestBodyRef(Reference* target) {
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  requestBody_ = std::move(reference);
  return result;
}

void Operation::removeRequestBody() { requestBody_.reset(); }

Callback const* Operation::callback(std::string const& name) const {
  return resolveAs<Callback>(callbackNode(name));
}

Callback* Operation::callback(std::string const& name) {
  return resolveAs<Callback>(callbackNode(name));
}

Node const* Operation::callbackNode(std::string const& name) const {
  return findEntry(callbacks_, name);
}

Node* Operation::callbackNode(std::string const& name) { return findEntry(callbacks_, name); }

Callback* Operation::addCallback(std::string const& name) {
  // Names are unique across inline callbacks and referenced ones alike.
  if (callbacks_.count(name) != 0) throw std::runtime_error("Callback already exists");
  auto callback = std::make_unique<Callback>(this);
  Callback* const result = callback.get();
  callbacks_.emplace(name, std::move(callback));
  return result;
}

Reference* Operation::storeCallbackReference(std::string const& name, Node* target) {
  // The name check comes before addReference, so a duplicate name creates no Reference.
  if (callbacks_.count(name) != 0) throw std::runtime_error("Callback already exists");
  std::unique_ptr<Reference> reference = target->addReference(this);
  Reference* const result = reference.get();
  callbacks_.emplace(name, std::move(reference));
  return result;
}

Reference* Operation::addCallbackRef(std::string const& name, Callback* target) {
  return storeCallbackReference(name, target);
}

Reference* Operation::addCallbackRef(std::string const& name, Reference* target) {
  return storeCallbackReference(name, target);
}

void Operation::removeCallback(std::string const& name) { callbacks_.erase(name); }

void Operation::clearCallbacks() { callbacks_.clear(); }

void Operation::setInheritsSecurity(bool inherits) {
  // Turning inheritance on discards the operation's own requirements; turning it off leaves the
  // list as it is, possibly empty.
  inheritsSecurity_ = inherits;
  if (inherits) securityRequirements_.clear();
}

SecurityRequirement* Operation::addSecurityRequirement() {
  securityRequirements_.push_back(std::make_unique<SecurityRequirement>(this));
  // Adding a requirement switches inheritance off, so an operation never both inherits and lists
  // its own requirements.
  inheritsSecurity_ = false;
  return securityRequirements_.back().get();
}

void Operation::removeSecurityRequirement(std::size_t index) {
  eraseAt(securityRequirements_, index);
}

// Leaves inheritsSecurity_ unchanged, so an operation that had its own list ends up with an empty
// explicit list.
void Operation::clearSecurityRequirements() { securityRequirements_.clear(); }

Server* Operation::addServer(std::string const& url) {
  servers_.push_back(std::make_unique<Server>(this, url));
  return servers_.back().get();
}

void Operation::removeServer(std::size_t index) { eraseAt(servers_, index); }

void Operation::clearServers() { servers_.clear(); }

}  // namespace corvane::openapi
