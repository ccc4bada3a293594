/*
 * Walks the objects of an OpenAPI document depth-first and hands them to a NodeVisitHandler. It
 * keeps an explicit stack instead of recursing. One pushChildren overload per kind lists that
 * object's children. Children stored as References are resolved to their targets, and dangling
 * ones are dropped. asItsClass turns each node pointer back into its class by its kind tag.
 * markVisited tells whether a node is new: the one marking visitor alive at a time stamps a
 * per-walk mark into the node itself, and any visitor made meanwhile keeps a set instead. NodeWalk
 * records one walk's nodes so they can be replayed to other handlers.
 */
#include "corvane/openapi/node_visitor.h"

#include <algorithm>

#include "corvane/foundation/assert.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/encoding.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/examples.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/oauth_flow.h"
#include "corvane/openapi/oauth_flows.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_or_media_type.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/security_scheme.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi/xml.h"
#include "node_slots.h"

namespace corvane::openapi {

namespace {

// The objects still to visit, the next one last: a walk keeps them here instead of in a recursion,
// so that a chain of references of any length takes no stack.
using Pending = std::vector<Node const*>;

// Null children, such as an absent optional object, are dropped here, so every stack entry is a
// real node that can be dispatched.
void push(Pending& pending, Node const* node) {
  if (node != nullptr) pending.push_back(node);
}

// Every stored node of a name-keyed map, resolved to T, in key order; dangling References and
// nodes of another class are skipped.
template <typename T, typename Map>
void pushResolved(Pending& pending, Map const& map) {
  // The stored pointer, of whatever node class the map holds, is viewed as a Node. resolveAs can
  // then follow a Reference to its target and skip a dangling one or a target of another class.
  for (auto const& entry : map) {
    push(pending, resolveAs<T>(static_cast<Node const*>(entry.second.get())));
  }
}

// The list counterpart of pushResolved. It keeps list order and skips entries that do not resolve
// to T.
template <typename T, typename List>
void pushResolvedList(Pending& pending, List const& list) {
  for (auto const& stored : list)
    push(pending, resolveAs<T>(static_cast<Node const*>(stored.get())));
}

// Maps that own their objects directly.
template <typename Map>
void pushOwned(Pending& pending, Map const& map) {
  // Owned objects are pushed as stored, without resolving, in key order.
  for (auto const& entry : map) push(pending, entry.second.get());
}

template <typename List>
void pushOwnedList(Pending& pending, List const& list) {
  for (auto const& item : list) push(pending, item.get());
}

// Only the external mode contributes children. Each entry's mapped value is pushed as stored, in
// the holder's iteration order; other modes push nothing.
void pushExamples(Pending& pending, Examples const& examples) {
  if (examples.exampleMode() != Examples::ExampleMode::external) return;
  for (auto entry = examples.externalExamplesBegin(); entry != examples.externalExamplesEnd();
       ++entry) {
    push(pending, entry->second);
  }
}

// A holder contributes at most one child: its schema, or the second member of its media-type pair.
void pushHeld(Pending& pending, SchemaOrMediaType const& holder) {
  switch (holder.schemaMode()) {
    case SchemaOrMediaType::SchemaMode::none:
      return;
    case SchemaOrMediaType::SchemaMode::schema:
      push(pending, holder.schema());
      return;
    case SchemaOrMediaType::SchemaMode::mediaType:
      push(pending, holder.mediaType().second);
      return;
  }
}

// The children of each kind of object, in visiting order.

void pushChildren(Pending& pending, OpenAPI const& node) {
  push(pending, node.info());
  pushOwnedList(pending, node.servers());
  push(pending, node.paths());
  // Webhooks are path items stored by name, possibly as References, so each one is resolved before
  // it is pushed.
  pushResolved<PathItem>(pending, node.webhooks());
  push(pending, node.components());
  pushOwnedList(pending, node.securityRequirements());
  pushOwnedList(pending, node.tags());
  push(pending, node.externalDocs());
}

void pushChildren(Pending& pending, Info const& node) {
  push(pending, node.contact());
  push(pending, node.license());
}

void pushChildren(Pending& pending, Server const& node) { pushOwned(pending, node.variables()); }

void pushChildren(Pending& pending, Paths const& node) {
  pushResolved<PathItem>(pending, node.items());
}

void pushChildren(Pending& pending, PathItem const& node) {
  pushOwned(pending, node.operations());
  pushOwnedList(pending, node.servers());
  // Path-level parameters are resolved, so a Reference is walked as its Parameter and a dangling
  // one is skipped.
  pushResolvedList<Parameter>(pending, node.parameters());
}

// Components owns its objects directly, so every map is pushed as stored without resolving, one
// map after another in this order.
void pushChildren(Pending& pending, Components const& node) {
  pushOwned(pending, node.schemas());
  pushOwned(pending, node.responses());
  pushOwned(pending, node.parameters());
  pushOwned(pending, node.examples());
  pushOwned(pending, node.requestBodies());
  pushOwned(pending, node.headers());
  pushOwned(pending, node.securitySchemes());
  pushOwned(pending, node.links());
  pushOwned(pending, node.callbacks());
  pushOwned(pending, node.pathItems());
}

// Single schema accessors are pushed as they return. Map and list entries are resolved to Schema,
// and an entry that dangles or is not a Schema is skipped.
void pushChildren(Pending& pending, Schema const& node) {
  push(pending, node.contentSchema());
  pushResolvedList<Schema>(pending, node.prefixItems());
  push(pending, node.items());
  push(pending, node.additionalItems());
  push(pending, node.contains());
  push(pending, node.unevaluatedItems());
  pushResolved<Schema>(pending, node.properties());
  pushResolved<Schema>(pending, node.patternProperties());
  push(pending, node.additionalProperties());
  push(pending, node.propertyNames());
  pushResolved<Schema>(pending, node.dependentSchemas());
  push(pending, node.unevaluatedProperties());
  pushResolvedList<Schema>(pending, node.allOf());
  pushResolvedList<Schema>(pending, node.oneOf());
  pushResolvedList<Schema>(pending, node.anyOf());
  push(pending, node.notSchema());
  push(pending, node.ifSchema());
  push(pending, node.thenSchema());
  push(pending, node.elseSchema());
  pushResolved<Schema>(pending, node.definitions());
  push(pending, node.discriminator());
  push(pending, node.xml());
  push(pending, node.externalDocs());
}

void pushChildren(Pending& pending, Responses const& node) {
  pushResolved<Response>(pending, node.responses());
}

void pushChildren(Pending& pending, Response const& node) {
  pushResolved<Header>(pending, node.headers());
  // Headers and links are resolved; media types are owned by the response and pushed as stored.
  pushOwned(pending, node.mediaTypes());
  pushResolved<Link>(pending, node.links());
}

void pushChildren(Pending& pending, Parameter const& node) {
  pushExamples(pending, node.examples());
  pushHeld(pending, node.schemaOrMediaType());
}

void pushChildren(Pending& pending, RequestBody const& node) {
  pushOwned(pending, node.mediaTypes());
}

void pushChildren(Pending& pending, Header const& node) {
  pushExamples(pending, node.examples());
  pushHeld(pending, node.schemaOrMediaType());
}

void pushChildren(Pending& pending, SecurityScheme const& node) {
  // Only OAuth2 schemes have children here. The type tag is what allows the static_cast to
  // OAuth2SecurityScheme.
  if (node.type() != SecurityScheme::Type::oauth2) return;
  push(pending, static_cast<OAuth2SecurityScheme const&>(node).flows());
}

void pushChildren(Pending& pending, Link const& node) { push(pending, node.server()); }

void pushChildren(Pending& pending, Callback const& node) {
  pushResolved<PathItem>(pending, node.items());
}

void pushChildren(Pending& pending, Operation const& node) {
  // Tags and parameters come from accessors that return plain pointers. They are pushed one by one
  // in the order returned, and null ones are dropped.
  for (Tag const* tag : node.tags()) push(pending, tag);
  push(pending, node.externalDocs());
  for (Parameter const* parameter : node.effectiveParameters()) push(pending, parameter);
  push(pending, node.requestBody());
  push(pending, node.responses());
  pushResolved<Callback>(pending, node.callbacks());
  pushOwnedList(pending, node.securityRequirements());
  pushOwnedList(pending, node.servers());
}

void pushChildren(Pending& pending, Tag const& node) { push(pending, node.externalDocs()); }

void pushChildren(Pending& pending, Encoding const& node) {
  // Encoding headers may be References, so they are resolved like Response headers.
  pushResolved<Header>(pending, node.headers());
}

void pushChildren(Pending& pending, MediaType const& node) {
  // schema() already resolves the slot and returns null for a dangling reference or a non-Schema,
  // so its result is pushed directly.
  push(pending, node.schema());
  pushExamples(pending, node.examples());
  pushOwned(pending, node.encoding());
}

void pushChildren(Pending& pending, OAuthFlows const& node) {
  // An absent flow is null and is dropped by push, so only the flows present are walked.
  push(pending, node.implicit());
  push(pending, node.password());
  push(pending, node.clientCredentials());
  push(pending, node.authorizationCode());
}

// Objects of these kinds have no children.
void pushChildren(Pending& /*pending*/, Contact const& /*node*/) {}
void pushChildren(Pending& /*pending*/, License const& /*node*/) {}
void pushChildren(Pending& /*pending*/, ServerVariable const& /*node*/) {}
void pushChildren(Pending& /*pending*/, Example const& /*node*/) {}
void pushChildren(Pending& /*pending*/, ExternalDocumentation const& /*node*/) {}
void pushChildren(Pending& /*pending*/, SecurityRequirement const& /*node*/) {}
void pushChildren(Pending& /*pending*/, OAuthFlow const& /*node*/) {}
void pushChildren(Pending& /*pending*/, Discriminator const& /*node*/) {}
void pushChildren(Pending& /*pending*/, XML const& /*node*/) {}

// Calls `action` with the node as the class whose handle it goes to (sub-kinds go to their base
// kind's).
template <typename Action>
void asItsClass(Node const* node, Action&& action) {
  // The kind tag alone chooses the static_cast, so each node's tag must match its class. Sub-kind
  // tags are folded first: a HeaderParameter, for example, goes to the Parameter action.
  switch (normalizeSubtypes(node->nodeType())) {
    case NodeType::OpenAPI:
      return action(static_cast<OpenAPI const*>(node));
    case NodeType::Info:
      return action(static_cast<Info const*>(node));
    case NodeType::Contact:
      return action(static_cast<Contact const*>(node));
    case NodeType::License:
      return action(static_cast<License const*>(node));
    case NodeType::Server:
      return action(static_cast<Server const*>(node));
    case NodeType::ServerVariable:
      return action(static_cast<ServerVariable const*>(node));
    case NodeType::Components:
      return action(static_cast<Components const*>(node));
    case NodeType::Paths:
      return action(static_cast<Paths const*>(node));
    case NodeType::PathItem:
      return action(static_cast<PathItem const*>(node));
    case NodeType::Operation:
      return action(static_cast<Operation const*>(node));
    case NodeType::ExternalDocumentation:
      return action(static_cast<ExternalDocumentation const*>(node));
    case NodeType::Parameter:
      return action(static_cast<Parameter const*>(node));
    case NodeType::RequestBody:
      return action(static_cast<RequestBody const*>(node));
    case NodeType::MediaType:
      return action(static_cast<MediaType const*>(node));
    case NodeType::Encoding:
      return action(static_cast<Encoding const*>(node));
    case NodeType::Responses:
      return action(static_cast<Responses const*>(node));
    case NodeType::Response:
      return action(static_cast<Response const*>(node));
    case NodeType::Callback:
      return action(static_cast<Callback const*>(node));
    case NodeType::Example:
      return action(static_cast<Example const*>(node));
    case NodeType::Link:
      return action(static_cast<Link const*>(node));
    case NodeType::Header:
      return action(static_cast<Header const*>(node));
    case NodeType::Tag:
      return action(static_cast<Tag const*>(node));
    case NodeType::Schema:
      return action(static_cast<Schema const*>(node));
    case NodeType::Discriminator:
      return action(static_cast<Discriminator const*>(node));
    case NodeType::XML:
      return action(static_cast<XML const*>(node));
    case NodeType::SecurityScheme:
      return action(static_cast<SecurityScheme const*>(node));
    case NodeType::OAuthFlows:
      return action(static_cast<OAuthFlows const*>(node));
    case NodeType::OAuthFlow:
      return action(static_cast<OAuthFlow const*>(node));
    case NodeType::SecurityRequirement:
      return action(static_cast<SecurityRequirement const*>(node));
    default:
      // References are resolved before they are pushed, so a walk never meets one.
      corvane::unreachable("unexpected node kind in a walk", __FILE__, __LINE__);
  }
}

// The mark of the latest marking visitor, and whether one lives: only one visitor at a time may
// write marks, or a walk started inside another would make the outer one see its marks as stale.
std::uint32_t lastMark = 0;
bool markingVisitorAlive = false;

// Records every object a walk hands over.
class NodeRecorder final : public NodeVisitHandler {
 public:
  // Holds a reference to the caller's vector, which must outlive the recorder.
  explicit NodeRecorder(std::vector<Node const*>& nodes) : nodes_(nodes) {}
  // Stores the pointer only, in the order the walk hands nodes over.
  void handleNode(Node const* node) override { nodes_.push_back(node); }

 private:
  std::vector<Node const*>& nodes_;
};

}  // namespace

NodeVisitHandler::~NodeVisitHandler() = default;

// Only a visitor made while no marking visitor lives takes a mark. A visitor nested inside one
// does not, and it relies on its visited_ set.
NodeVisitor::NodeVisitor(NodeVisitHandler& handler) : handler_(handler) {
  if (markingVisitorAlive) return;
  markingVisitorAlive = true;
  // Zero means "no mark"; on wrap-around, skip it.
  if (++lastMark == 0) ++lastMark;
  // For example, after 4294967295 the increment wraps to 0 and is bumped again, so the next mark
  // is 1.
  mark_ = lastMark;
}

// Only the visitor that took a mark clears the flag, so a nested visitor ending leaves the outer
// one marking.
NodeVisitor::~NodeVisitor() {
  if (mark_ != 0) markingVisitorAlive = false;
}

// Returns true only the first time a node is seen by this visitor. The mark is written through a
// const pointer, so visitMark_ is mutable. A new mark makes every node read as unvisited without
// any clearing pass.
bool NodeVisitor::markVisited(Node const* node) {
  // The unmarked path records nodes in visited_, whose insert reports true only for a node not
  // seen before.
  if (mark_ == 0) return visited_.insert(node).second;
  if (node->visitMark_ == mark_) return false;
  node->visitMark_ = mark_;
  return true;
}

// The children of a handled object are pushed in reverse, so that they come off in order, and an
// object is checked when it comes off: the order of a depth-first recursion, which marks an object
// when it is reached.
void NodeVisitor::walk(std::vector<Node const*> pending) {
  while (!pending.empty()) {
    Node const* const node = pending.back();
    pending.pop_back();
    // asItsClass picks the pushChildren overload for the node's class. When doHandle returns
    // false, the object's children are not pushed.
    asItsClass(node, [this, &pending](auto const* object) {
      if (!doHandle(object)) return;
      // Example: stack [X] and node N come off with children B and C. They are pushed as [X, B,
      // C], and reversing from index 1 gives [X, C, B], so B and its subtree come off before C.
      auto const first = static_cast<std::ptrdiff_t>(pending.size());
      pushChildren(pending, *object);
      std::reverse(pending.begin() + first, pending.end());
    });
  }
}

// A null start walks nothing.
void NodeVisitor::walkFrom(Node const* node) {
  if (node != nullptr) walk({node});
}

void NodeVisitor::visit(OpenAPI const* node) { walkFrom(node); }
void NodeVisitor::visit(Info const* node) { walkFrom(node); }
void NodeVisitor::visit(Contact const* node) { walkFrom(node); }
void NodeVisitor::visit(License const* node) { walkFrom(node); }
void NodeVisitor::visit(Server const* node) { walkFrom(node); }
void NodeVisitor::visit(ServerVariable const* node) { walkFrom(node); }
void NodeVisitor::visit(Paths const* node) { walkFrom(node); }
void NodeVisitor::visit(PathItem const* node) { walkFrom(node); }
void NodeVisitor::visit(Components const* node) { walkFrom(node); }
void NodeVisitor::visit(Schema const* node) { walkFrom(node); }
void NodeVisitor::visit(Responses const* node) { walkFrom(node); }
void NodeVisitor::visit(Response const* node) { walkFrom(node); }
void NodeVisitor::visit(Parameter const* node) { walkFrom(node); }
void NodeVisitor::visit(Example const* node) { walkFrom(node); }
void NodeVisitor::visit(RequestBody const* node) { walkFrom(node); }
void NodeVisitor::visit(Header const* node) { walkFrom(node); }
void NodeVisitor::visit(SecurityScheme const* node) { walkFrom(node); }
void NodeVisitor::visit(Link const* node) { walkFrom(node); }
void NodeVisitor::visit(Callback const* node) { walkFrom(node); }
void NodeVisitor::visit(Operation const* node) { walkFrom(node); }
void NodeVisitor::visit(ExternalDocumentation const* node) { walkFrom(node); }
void NodeVisitor::visit(Tag const* node) { walkFrom(node); }
void NodeVisitor::visit(SecurityRequirement const* node) { walkFrom(node); }
void NodeVisitor::visit(Encoding const* node) { walkFrom(node); }
void NodeVisitor::visit(MediaType const* node) { walkFrom(node); }
void NodeVisitor::visit(OAuthFlows const* node) { walkFrom(node); }
void NodeVisitor::visit(OAuthFlow const* node) { walkFrom(node); }
void NodeVisitor::visit(Discriminator const* node) { walkFrom(node); }
void NodeVisitor::visit(XML const* node) { walkFrom(node); }

// pushExamples pushes in holder order, so the list is reversed so the first example comes off
// first. The Examples holder itself is not handed to the handler.
void NodeVisitor::visit(Examples const& examples) {
  Pending pending;
  pushExamples(pending, examples);
  std::reverse(pending.begin(), pending.end());
  walk(std::move(pending));
}

// No reverse is needed, because pushHeld pushes at most one node.
void NodeVisitor::visit(SchemaOrMediaType const& holder) {
  Pending pending;
  pushHeld(pending, holder);
  walk(std::move(pending));
}

// The visitor lives only for this call, so its mark slot is released on return unless it was
// nested inside another marking visitor.
void visitNodes(OpenAPI const* document, NodeVisitHandler& handler) {
  NodeVisitor visitor(handler);
  visitor.visit(document);
}

// The recorder appends each node passed to its handleNode, so nodes_ holds one walk's objects in
// visiting order.
NodeWalk::NodeWalk(OpenAPI const* document) {
  NodeRecorder recorder(nodes_);
  visitNodes(document, recorder);
}

// Replays without walking again. Each recorded node, in recorded order, gets handle for its class
// and then handleNode. The recorded pointers must still point at live nodes.
void NodeWalk::replay(NodeVisitHandler& handler) const {
  for (Node const* node : nodes_) {
    asItsClass(node, [&handler](auto const* object) {
      handler.handle(object);
      handler.handleNode(object);
    });
  }
}

// Folds each sub-kind tag into its base kind and returns every other tag unchanged. For example,
// CookieParameter becomes Parameter, OpenIdConnectSecurityScheme becomes SecurityScheme, and
// PasswordOAuthFlow becomes OAuthFlow.
NodeType normalizeSubtypes(NodeType type) {
  switch (type) {
    case NodeType::PathParameter:
    case NodeType::QueryParameter:
    case NodeType::HeaderParameter:
    case NodeType::CookieParameter:
      return NodeType::Parameter;
    case NodeType::ApiKeySecurityScheme:
    case NodeType::HttpSecurityScheme:
    case NodeType::MutualTlsSecurityScheme:
    case NodeType::OAuth2SecurityScheme:
    case NodeType::OpenIdConnectSecurityScheme:
      return NodeType::SecurityScheme;
    case NodeType::ImplicitOAuthFlow:
    case NodeType::PasswordOAuthFlow:
    case NodeType::ClientCredentialsOAuthFlow:
    case NodeType::AuthorizationCodeOAuthFlow:
      return NodeType::OAuthFlow;
    default:
      return type;
  }
}

}  // namespace corvane::openapi
