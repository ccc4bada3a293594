/*
 * Walks the object graph of an operation without recursion. visit keeps a stack of pending
 * objects, and handleAndListChildren hands each object to the handler and fills children_. The
 * children are pushed in reverse, so the first one listed is visited next. This gives a
 * depth-first, parent-before-child order, and within each object its children follow the order in
 * which the helpers add them. visited_ survives across calls to visit, so an object shared between
 * operations, or reached again through a reference cycle, is handed over only once.
 */
#include "operation_visitor.h"

#include "corvane/foundation/assert.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/encoding.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_or_media_type.h"

namespace corvane::openapi_generator::server_spring {

namespace {

using openapi::Node;
using Children = std::vector<Node const*>;

// Absent children, such as a missing request body, are dropped here, so they never reach the
// pending list.
void addChild(Children& children, Node const* child) {
  if (child != nullptr) children.push_back(child);
}

// Stored places that may hold a Reference: their targets, when of class T (a dangling Reference,
// or one to an object of another class, leads nowhere).
template <typename T, typename Map>
void addResolvedValues(Children& children, Map const& map) {
  // Keys are ignored; a null stored value is skipped before it is resolved.
  for (auto const& entry : map) {
    if (entry.second) addChild(children, entry.second->template resolveNodeAs<T>());
  }
}

template <typename T, typename List>
void addResolvedItems(Children& children, List const& list) {
  for (auto const& stored : list) {
    if (stored) addChild(children, stored->template resolveNodeAs<T>());
  }
}

// The map's values own their objects; get() lends the pointer and follows no reference.
template <typename Map>
void addOwnedValues(Children& children, Map const& map) {
  for (auto const& entry : map) addChild(children, entry.second.get());
}

void addSchemaOrMediaType(Children& children, openapi::SchemaOrMediaType const& holder) {
  // A parameter or header describes its value by a schema, by a single media type, or not at all;
  // only the one present is listed.
  switch (holder.schemaMode()) {
    case openapi::SchemaOrMediaType::SchemaMode::none:
      return;
    case openapi::SchemaOrMediaType::SchemaMode::schema:
      return addChild(children, holder.schema());
    case openapi::SchemaOrMediaType::SchemaMode::mediaType:
      return addChild(children, holder.mediaType().second);
  }
}

// The order of these calls is the order in which the sub-schemas are visited, so reordering them
// changes what the handler sees first.
void addSubSchemas(Children& children, openapi::Schema const* schema) {
  using openapi::Schema;
  addChild(children, schema->contentSchema());
  addResolvedItems<Schema>(children, schema->prefixItems());
  addChild(children, schema->items());
  addChild(children, schema->additionalItems());
  addChild(children, schema->contains());
  addChild(children, schema->unevaluatedItems());
  addResolvedValues<Schema>(children, schema->properties());
  addResolvedValues<Schema>(children, schema->patternProperties());
  addChild(children, schema->additionalProperties());
  addChild(children, schema->propertyNames());
  addResolvedValues<Schema>(children, schema->dependentSchemas());
  addChild(children, schema->unevaluatedProperties());
  addResolvedItems<Schema>(children, schema->allOf());
  addResolvedItems<Schema>(children, schema->oneOf());
  addResolvedItems<Schema>(children, schema->anyOf());
  addChild(children, schema->notSchema());
  addChild(children, schema->ifSchema());
  addChild(children, schema->thenSchema());
  addChild(children, schema->elseSchema());
  addResolvedValues<Schema>(children, schema->definitions());
}

// An unchecked cast: the switch below picks T from the node's normalized kind.
template <typename T>
T const* as(Node const* node) {
  return static_cast<T const*>(node);
}

}  // namespace

OperationVisitor::OperationVisitor(openapi::NodeVisitHandler& handler) : handler_(handler) {}

OperationVisitor::~OperationVisitor() = default;

void OperationVisitor::visit(openapi::Operation const* operation) {
  pending_.push_back(operation);
  while (!pending_.empty()) {
    // The last pending object is taken first, which makes the walk depth-first.
    Node const* const node = pending_.back();
    pending_.pop_back();
    // Marked before its children are listed, so reference cycles end.
    if (node == nullptr || !visited_.insert(node).second) continue;
    // Cleared for each object, because the helpers only append.
    children_.clear();
    handleAndListChildren(node);
    // Reversed so that, for children [A, B], B is pushed first and A ends up last, to be taken
    // next.
    pending_.insert(pending_.end(), children_.rbegin(), children_.rend());
  }
}

void OperationVisitor::handleAndListChildren(Node const* node) {
  // The kind is passed through normalizeSubtypes before the switch, so the case is chosen by the
  // normalized kind.
  switch (openapi::normalizeSubtypes(node->nodeType())) {
    case openapi::NodeType::Operation: {
      auto const* operation = as<openapi::Operation>(node);
      handler_.handle(operation);
      // Parameters come from effectiveParameters and are listed before the request body, the
      // responses and the callbacks.
      for (openapi::Parameter const* parameter : operation->effectiveParameters()) {
        addChild(children_, parameter);
      }
      addChild(children_, operation->requestBody());
      addChild(children_, operation->responses());
      // Callbacks may be references; only those that resolve to a Callback are followed.
      return addResolvedValues<openapi::Callback>(children_, operation->callbacks());
    }
    case openapi::NodeType::Parameter: {
      auto const* parameter = as<openapi::Parameter>(node);
      handler_.handle(parameter);
      return addSchemaOrMediaType(children_, parameter->schemaOrMediaType());
    }
    case openapi::NodeType::RequestBody: {
      auto const* requestBody = as<openapi::RequestBody>(node);
      handler_.handle(requestBody);
      return addOwnedValues(children_, requestBody->mediaTypes());
    }
    case openapi::NodeType::Responses: {
      auto const* responses = as<openapi::Responses>(node);
      handler_.handle(responses);
      // Each response may be a reference and is followed only when it resolves to a Response.
      return addResolvedValues<openapi::Response>(children_, responses->responses());
    }
    case openapi::NodeType::Response: {
      auto const* response = as<openapi::Response>(node);
      handler_.handle(response);
      // Headers are listed before media types, so header schemas are visited first.
      addResolvedValues<openapi::Header>(children_, response->headers());
      return addOwnedValues(children_, response->mediaTypes());
    }
    case openapi::NodeType::Header: {
      auto const* header = as<openapi::Header>(node);
      handler_.handle(header);
      return addSchemaOrMediaType(children_, header->schemaOrMediaType());
    }
    case openapi::NodeType::MediaType: {
      auto const* mediaType = as<openapi::MediaType>(node);
      handler_.handle(mediaType);
      // The media type's own schema comes before its encodings.
      addChild(children_, mediaType->schema());
      return addOwnedValues(children_, mediaType->encoding());
    }
    case openapi::NodeType::Encoding: {
      auto const* encoding = as<openapi::Encoding>(node);
      handler_.handle(encoding);
      return addResolvedValues<openapi::Header>(children_, encoding->headers());
    }
    case openapi::NodeType::Callback: {
      auto const* callback = as<openapi::Callback>(node);
      handler_.handle(callback);
      return addOwnedValues(children_, callback->items());
    }
    case openapi::NodeType::PathItem: {
      auto const* pathItem = as<openapi::PathItem>(node);
      handler_.handle(pathItem);
      // Operations come first, then the path item's parameters, resolved like references.
      addOwnedValues(children_, pathItem->operations());
      return addResolvedItems<openapi::Parameter>(children_, pathItem->parameters());
    }
    case openapi::NodeType::Schema: {
      auto const* schema = as<openapi::Schema>(node);
      handler_.handle(schema);
      return addSubSchemas(children_, schema);
    }
    default:
      // Only the kinds above are ever listed.
      corvane::unreachable("unexpected object kind in an operation walk",
                           "src/openapi_generator_server_spring/src/operation_visitor", __LINE__);
  }
}

}  // namespace corvane::openapi_generator::server_spring
