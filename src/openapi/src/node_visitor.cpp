#include "corvane/openapi/node_visitor.h"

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

NodeVisitor::~NodeVisitor() = default;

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
