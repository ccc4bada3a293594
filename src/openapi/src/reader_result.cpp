/*
 * Records where each model node came from in the parsed document, and answers questions about that
 * origin: source positions, JSON pointers, the node at a given pointer, and property order.
 * addMapping fills two tables: a list of node-to-value pairs, and a map keyed by node and property
 * name. It also stores the value in the node's sourceValue_, and the node lookups go through
 * sourceValue. The pointer and order queries then ask the document, so a query that needs doc
 * returns empty when doc is unset. nodeTypeToString names node types for the mapping dump.
 */
#include <algorithm>
#include <array>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "corvane/foundation/assert.h"
#include "corvane/jv/pointer.h"
#include "corvane/openapi/read_result.h"

namespace corvane::openapi {

OpenAPIReadResult::OpenAPIReadResult() = default;

// Members go in reverse declaration order: the tables, then the model, and the document they point
// into last.
OpenAPIReadResult::~OpenAPIReadResult() = default;

// A null sourceValue_ marks a node that is not yet mapped, so it gets a new entry. Otherwise the
// existing entry is searched from the end and its value replaced, which keeps one entry per node.
void OpenAPIReadResult::addMapping(Node const* node, jv::JV const* value) {
  if (node->sourceValue_ == nullptr) {
    nodeMappings.emplace_back(node, value);
  } else {
    // Recorded again: rare, and nearly always the latest entry.
    auto const found =
        std::find_if(nodeMappings.rbegin(), nodeMappings.rend(),
                     [node](NodeMapping const& entry) { return entry.first == node; });
    // If no entry is found the list is left as it is, but sourceValue_ is still overwritten below.
    if (found != nodeMappings.rend()) found->second = value;
  }
  node->sourceValue_ = value;
}

void OpenAPIReadResult::addMapping(Node const* node, std::string const& property,
                                   jv::JV const* value) {
  // A second mapping for the same node and property replaces the first.
  propertyMappings.insert_or_assign(PropertyKey(node, property), value);
}

Pos OpenAPIReadResult::nodePos(Node const* node) const {
  jv::JV const* const value = sourceValue(node);
  // An unread node yields Pos::invalid() instead of throwing, unlike the jsonPointer overloads
  // below.
  if (value == nullptr) return Pos::invalid();
  return value->pos();
}

namespace {

// Asking for the pointer of a node that was never read is a caller error.
jv::JV const* required(jv::JV const* value) {
  if (value == nullptr) throw std::out_of_range("The node was not read from a value");
  return value;
}

}  // namespace

std::optional<std::string> OpenAPIReadResult::jsonPointer(Node const* node) const {
  return required(sourceValue(node))->pointer();
}

std::optional<std::string> OpenAPIReadResult::jsonPointer(Node const* node,
                                                          std::string const& property) const {
  jv::JV const* const value = required(sourceValue(node));
  std::string pointer;
  // The property pointer is derived from the node's own pointer, not from propertyMappings, so it
  // is produced even for a property that was never recorded.
  jv::jpointerMake(pointer, value->pointer(), property);
  return pointer;
}

Node const* OpenAPIReadResult::findNode(std::string const& pointer) const {
  // With no document held, every pointer lookup misses.
  if (!doc) return nullptr;
  jv::JV const* const value = doc->findNode(pointer);
  if (value == nullptr) return nullptr;
  // No reverse index: lookups by pointer are rare (lint fixes, diff reports), mappings are many.
  for (auto const& [node, mapped] : nodeMappings) {
    // Linear scan in insertion order: if several nodes map to the same value, the earliest
    // recorded one is returned.
    if (mapped == value) return node;
  }
  return nullptr;
}

jv::KeyOrder OpenAPIReadResult::propOrder(Node const* node) const {
  jv::JV const* const value = sourceValue(node);
  // An unmapped node or a missing document gives an empty order.
  if (value == nullptr || !doc) return {};
  return doc->propOrder(value);
}

jv::KeyOrder OpenAPIReadResult::propOrder(Node const* node, std::string const& property) const {
  auto const found = propertyMappings.find(PropertyKey(node, property));
  // Uses the value recorded for that property by the three-argument addMapping, not the node's own
  // value.
  if (found == propertyMappings.end() || !doc) return {};
  return doc->propOrder(found->second);
}

void OpenAPIReadResult::clearPropOrder(Node const* node) {
  jv::JV const* const value = sourceValue(node);
  if (value == nullptr || !doc) return;
  doc->clearPropOrder(value);
}

// Node lines give type names and addresses on both sides; property lines give the owner's address,
// a dot, the property name and the value's address.
void OpenAPIReadResult::dumpMappings(std::ostream& output) const {
  for (auto const& [node, value] : nodeMappings) {
    output << fmt::format("{}@{} -> {}@{}\n", nodeTypeToString(node->nodeType()),
                          static_cast<void const*>(node), jv::jvNodeType(value->type()),
                          static_cast<void const*>(value));
  }
  for (auto const& [key, value] : propertyMappings) {
    output << static_cast<void const*>(key.first) << "." << key.second << " -> "
           << static_cast<void const*>(value) << std::endl;
  }
}

std::string nodeTypeToString(NodeType type) {
  static constexpr std::array<char const*, 43> kNames = {
      "OpenAPI",
      "Info",
      "Contact",
      "License",
      "Server",
      "ServerVariable",
      "Components",
      "Paths",
      "PathItem",
      "Operation",
      "ExternalDocumentation",
      "Parameter",
      "PathParameter",
      "QueryParameter",
      "HeaderParameter",
      "CookieParameter",
      "RequestBody",
      "MediaType",
      "Encoding",
      "Responses",
      "Response",
      "Callback",
      "Example",
      "Link",
      "Header",
      "Tag",
      "Reference",
      "Schema",
      "Discriminator",
      "XML",
      "SecurityScheme",
      "ApiKeySecurityScheme",
      "HttpSecurityScheme",
      "MutualTlsSecurityScheme",
      "OAuth2SecurityScheme",
      "OpenIdConnectSecurityScheme",
      "OAuthFlows",
      "OAuthFlow",
      "ImplicitOAuthFlow",
      "PasswordOAuthFlow",
      "ClientCredentialsOAuthFlow",
      "AuthorizationCodeOAuthFlow",
      "SecurityRequirement",
  };
  // The table is indexed by the enum's underlying value, so its 43 names must stay in NodeType's
  // order; an index past the end goes to unreachable.
  auto const index = static_cast<std::size_t>(type);
  if (index >= kNames.size()) unreachable(nullptr, "src/openapi/src/reader_result", __LINE__);
  return kNames[index];
}

}  // namespace corvane::openapi
