#include "corvane/openapi/node_visitor.h"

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

// Visits every stored node of a name-keyed map, resolved to T, in key order; dangling References
// and nodes of another class are skipped.
template <typename T, typename Map>
void visitResolved(NodeVisitor& visitor, Map const& map) {
  for (auto const& entry : map) {
    visitor.visit(resolveAs<T>(static_cast<Node const*>(entry.second.get())));
  }
}

template <typename T, typename List>
void visitResolvedList(NodeVisitor& visitor, List const& list) {
  for (auto const& stored : list)
    visitor.visit(resolveAs<T>(static_cast<Node const*>(stored.get())));
}

// The mark of the latest marking visitor, and whether one lives: only one visitor at a time may
// write marks, or a walk started inside another would make the outer one see its marks as stale.
std::uint32_t lastMark = 0;
bool markingVisitorAlive = false;

// Records every object a walk hands over.
class NodeRecorder final : public NodeVisitHandler {
 public:
  explicit NodeRecorder(std::vector<Node const*>& nodes) : nodes_(nodes) {}
  void handleNode(Node const* node) override { nodes_.push_back(node); }

 private:
  std::vector<Node const*>& nodes_;
};

template <typename T>
void handleAs(Node const* node, NodeVisitHandler& handler) {
  auto const* const object = static_cast<T const*>(node);
  handler.handle(object);
  handler.handleNode(object);
}

// Calls the handle of the node's kind, as the visitor does (sub-kinds go to their base kind's).
void dispatch(Node const* node, NodeVisitHandler& handler) {
  switch (normalizeSubtypes(node->nodeType())) {
    case NodeType::OpenAPI:
      return handleAs<OpenAPI>(node, handler);
    case NodeType::Info:
      return handleAs<Info>(node, handler);
    case NodeType::Contact:
      return handleAs<Contact>(node, handler);
    case NodeType::License:
      return handleAs<License>(node, handler);
    case NodeType::Server:
      return handleAs<Server>(node, handler);
    case NodeType::ServerVariable:
      return handleAs<ServerVariable>(node, handler);
    case NodeType::Components:
      return handleAs<Components>(node, handler);
    case NodeType::Paths:
      return handleAs<Paths>(node, handler);
    case NodeType::PathItem:
      return handleAs<PathItem>(node, handler);
    case NodeType::Operation:
      return handleAs<Operation>(node, handler);
    case NodeType::ExternalDocumentation:
      return handleAs<ExternalDocumentation>(node, handler);
    case NodeType::Parameter:
      return handleAs<Parameter>(node, handler);
    case NodeType::RequestBody:
      return handleAs<RequestBody>(node, handler);
    case NodeType::MediaType:
      return handleAs<MediaType>(node, handler);
    case NodeType::Encoding:
      return handleAs<Encoding>(node, handler);
    case NodeType::Responses:
      return handleAs<Responses>(node, handler);
    case NodeType::Response:
      return handleAs<Response>(node, handler);
    case NodeType::Callback:
      return handleAs<Callback>(node, handler);
    case NodeType::Example:
      return handleAs<Example>(node, handler);
    case NodeType::Link:
      return handleAs<Link>(node, handler);
    case NodeType::Header:
      return handleAs<Header>(node, handler);
    case NodeType::Tag:
      return handleAs<Tag>(node, handler);
    case NodeType::Schema:
      return handleAs<Schema>(node, handler);
    case NodeType::Discriminator:
      return handleAs<Discriminator>(node, handler);
    case NodeType::XML:
      return handleAs<XML>(node, handler);
    case NodeType::SecurityScheme:
      return handleAs<SecurityScheme>(node, handler);
    case NodeType::OAuthFlows:
      return handleAs<OAuthFlows>(node, handler);
    case NodeType::OAuthFlow:
      return handleAs<OAuthFlow>(node, handler);
    case NodeType::SecurityRequirement:
      return handleAs<SecurityRequirement>(node, handler);
    default:
      // References are never handed over, so a walk never records one.
      corvane::unreachable("unexpected node kind in a walk", __FILE__, __LINE__);
  }
}

// Maps that own their objects directly.
template <typename Map>
void visitOwned(NodeVisitor& visitor, Map const& map) {
  for (auto const& entry : map) visitor.visit(entry.second.get());
}

template <typename List>
void visitOwnedList(NodeVisitor& visitor, List const& list) {
  for (auto const& item : list) visitor.visit(item.get());
}

}  // namespace

NodeVisitHandler::~NodeVisitHandler() = default;

NodeVisitor::NodeVisitor(NodeVisitHandler& handler) : handler_(handler) {
  if (markingVisitorAlive) return;
  markingVisitorAlive = true;
  // Zero means "no mark"; on wrap-around, skip it.
  if (++lastMark == 0) ++lastMark;
  mark_ = lastMark;
}

NodeVisitor::~NodeVisitor() {
  if (mark_ != 0) markingVisitorAlive = false;
}

bool NodeVisitor::markVisited(Node const* node) {
  if (mark_ == 0) return visited_.insert(node).second;
  if (node->visitMark_ == mark_) return false;
  node->visitMark_ = mark_;
  return true;
}

void NodeVisitor::visit(OpenAPI const* node) {
  if (!doHandle(node)) return;
  visit(node->info());
  visitOwnedList(*this, node->servers());
  visit(node->paths());
  visitResolved<PathItem>(*this, node->webhooks());
  visit(node->components());
  visitOwnedList(*this, node->securityRequirements());
  visitOwnedList(*this, node->tags());
  visit(node->externalDocs());
}

void NodeVisitor::visit(Info const* node) {
  if (!doHandle(node)) return;
  visit(node->contact());
  visit(node->license());
}

void NodeVisitor::visit(Contact const* node) { doHandle(node); }

void NodeVisitor::visit(License const* node) { doHandle(node); }

void NodeVisitor::visit(Server const* node) {
  if (!doHandle(node)) return;
  visitOwned(*this, node->variables());
}

void NodeVisitor::visit(ServerVariable const* node) { doHandle(node); }

void NodeVisitor::visit(Paths const* node) {
  if (!doHandle(node)) return;
  visitResolved<PathItem>(*this, node->items());
}

void NodeVisitor::visit(PathItem const* node) {
  if (!doHandle(node)) return;
  visitOwned(*this, node->operations());
  visitOwnedList(*this, node->servers());
  visitResolvedList<Parameter>(*this, node->parameters());
}

void NodeVisitor::visit(Components const* node) {
  if (!doHandle(node)) return;
  visitOwned(*this, node->schemas());
  visitOwned(*this, node->responses());
  visitOwned(*this, node->parameters());
  visitOwned(*this, node->examples());
  visitOwned(*this, node->requestBodies());
  visitOwned(*this, node->headers());
  visitOwned(*this, node->securitySchemes());
  visitOwned(*this, node->links());
  visitOwned(*this, node->callbacks());
  visitOwned(*this, node->pathItems());
}

void NodeVisitor::visit(Schema const* node) {
  if (!doHandle(node)) return;
  visit(node->contentSchema());
  visitResolvedList<Schema>(*this, node->prefixItems());
  visit(node->items());
  visit(node->additionalItems());
  visit(node->contains());
  visit(node->unevaluatedItems());
  visitResolved<Schema>(*this, node->properties());
  visitResolved<Schema>(*this, node->patternProperties());
  visit(node->additionalProperties());
  visit(node->propertyNames());
  visitResolved<Schema>(*this, node->dependentSchemas());
  visit(node->unevaluatedProperties());
  visitResolvedList<Schema>(*this, node->allOf());
  visitResolvedList<Schema>(*this, node->oneOf());
  visitResolvedList<Schema>(*this, node->anyOf());
  visit(node->notSchema());
  visit(node->ifSchema());
  visit(node->thenSchema());
  visit(node->elseSchema());
  visitResolved<Schema>(*this, node->definitions());
  visit(node->discriminator());
  visit(node->xml());
  visit(node->externalDocs());
}

void NodeVisitor::visit(Responses const* node) {
  if (!doHandle(node)) return;
  visitResolved<Response>(*this, node->responses());
}

void NodeVisitor::visit(Response const* node) {
  if (!doHandle(node)) return;
  visitResolved<Header>(*this, node->headers());
  visitOwned(*this, node->mediaTypes());
  visitResolved<Link>(*this, node->links());
}

void NodeVisitor::visit(Parameter const* node) {
  if (!doHandle(node)) return;
  visit(node->examples());
  visit(node->schemaOrMediaType());
}

void NodeVisitor::visit(Example const* node) { doHandle(node); }

void NodeVisitor::visit(RequestBody const* node) {
  if (!doHandle(node)) return;
  visitOwned(*this, node->mediaTypes());
}

void NodeVisitor::visit(Header const* node) {
  if (!doHandle(node)) return;
  visit(node->examples());
  visit(node->schemaOrMediaType());
}

void NodeVisitor::visit(SecurityScheme const* node) {
  if (!doHandle(node)) return;
  if (node->type() != SecurityScheme::Type::oauth2) return;
  visit(static_cast<OAuth2SecurityScheme const*>(node)->flows());
}

void NodeVisitor::visit(Link const* node) {
  if (!doHandle(node)) return;
  visit(node->server());
}

void NodeVisitor::visit(Callback const* node) {
  if (!doHandle(node)) return;
  visitOwned(*this, node->items());
}

void NodeVisitor::visit(Operation const* node) {
  if (!doHandle(node)) return;
  for (Tag const* tag : node->tags()) visit(tag);
  visit(node->externalDocs());
  for (Parameter const* parameter : node->effectiveParameters()) visit(parameter);
  visit(node->requestBody());
  visit(node->responses());
  visitResolved<Callback>(*this, node->callbacks());
  visitOwnedList(*this, node->securityRequirements());
  visitOwnedList(*this, node->servers());
}

void NodeVisitor::visit(ExternalDocumentation const* node) { doHandle(node); }

void NodeVisitor::visit(Tag const* node) {
  if (!doHandle(node)) return;
  visit(node->externalDocs());
}

void NodeVisitor::visit(SecurityRequirement const* node) { doHandle(node); }

void NodeVisitor::visit(Encoding const* node) {
  if (!doHandle(node)) return;
  visitResolved<Header>(*this, node->headers());
}

void NodeVisitor::visit(MediaType const* node) {
  if (!doHandle(node)) return;
  visit(node->schema());
  visit(node->examples());
  visitOwned(*this, node->encoding());
}

void NodeVisitor::visit(OAuthFlows const* node) {
  if (!doHandle(node)) return;
  visit(static_cast<OAuthFlow const*>(node->implicit()));
  visit(static_cast<OAuthFlow const*>(node->password()));
  visit(static_cast<OAuthFlow const*>(node->clientCredentials()));
  visit(static_cast<OAuthFlow const*>(node->authorizationCode()));
}

void NodeVisitor::visit(OAuthFlow const* node) { doHandle(node); }

void NodeVisitor::visit(Discriminator const* node) { doHandle(node); }

void NodeVisitor::visit(XML const* node) { doHandle(node); }

void NodeVisitor::visit(Examples const& examples) {
  if (examples.exampleMode() != Examples::ExampleMode::external) return;
  for (auto entry = examples.externalExamplesBegin(); entry != examples.externalExamplesEnd();
       ++entry) {
    visit(entry->second);
  }
}

void NodeVisitor::visit(SchemaOrMediaType const& holder) {
  switch (holder.schemaMode()) {
    case SchemaOrMediaType::SchemaMode::none:
      return;
    case SchemaOrMediaType::SchemaMode::schema:
      visit(holder.schema());
      return;
    case SchemaOrMediaType::SchemaMode::mediaType:
      visit(holder.mediaType().second);
      return;
  }
}

void visitNodes(OpenAPI const* document, NodeVisitHandler& handler) {
  NodeVisitor visitor(handler);
  visitor.visit(document);
}

NodeWalk::NodeWalk(OpenAPI const* document) {
  NodeRecorder recorder(nodes_);
  visitNodes(document, recorder);
}

void NodeWalk::replay(NodeVisitHandler& handler) const {
  for (Node const* node : nodes_) dispatch(node, handler);
}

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
