#pragma once

// What one read of an OpenAPI document produces: the source value document, the model built from
// it, which value every model node was read from, the problems found and the file name. Engines
// (lint, diff, i18n, generators, the writer) borrow it for positions, pointers and key orders.

#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pos.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/openapi.h"

namespace corvane::openapi {

// One problem found while reading. `jv` locates it and is null when there is no source value (an
// unresolved schema reference); `node` is null only for the summary of unresolved references.
struct Issue {
  // Spelled out in full: the field `jv` hides the namespace inside this struct.
  Issue(Node const* issueNode, corvane::jv::JV const* value, std::string text)
      : node(issueNode), jv(value), message(std::move(text)) {}

  Node const* node;
  corvane::jv::JV const* jv;
  std::string message;
};

// Neither copied nor moved: it is handed out through a unique_ptr. Members are public because
// engines read the model, the issues and the tables directly. Keys of the tables point into
// `openapi`, values into `doc`; `doc` is declared first so that it outlives the model.
//
// Each mapped node also carries its value itself, so that lookups by node cost no hashing; the
// node table keeps the pairs in recording order only for the lookups by value and the listing.
class OpenAPIReadResult {
 public:
  using PropertyKey = std::pair<Node const*, std::string>;
  using NodeMapping = std::pair<Node const*, jv::JV const*>;

  OpenAPIReadResult();
  ~OpenAPIReadResult();
  OpenAPIReadResult(OpenAPIReadResult const&) = delete;
  OpenAPIReadResult& operator=(OpenAPIReadResult const&) = delete;

  // Record (or replace) the value a node, or a named map property of a node, was read from.
  void addMapping(Node const* node, jv::JV const* value);
  void addMapping(Node const* node, std::string const& property, jv::JV const* value);

  // The value the node was read from; null for a null node or one that was not read.
  jv::JV const* sourceValue(Node const* node) const {
    return node == nullptr ? nullptr : node->sourceValue_;
  }
  // The source position of the node's value; (-1, -1) for a node that was not read.
  Pos nodePos(Node const* node) const;
  // The JSON Pointer of the node's value (with `property` appended as one escaped token). An
  // unmapped node is a caller error: std::out_of_range.
  std::optional<std::string> jsonPointer(Node const* node) const;
  std::optional<std::string> jsonPointer(Node const* node, std::string const& property) const;
  // The model node read from the value at that pointer text; null for scalars, plain maps and
  // pointers the document does not hold.
  Node const* findNode(std::string const& pointer) const;
  // Source key order of the node's object, or of the map recorded under the node's property;
  // empty when unknown. Views into the document, valid while it is unchanged.
  jv::KeyOrder propOrder(Node const* node) const;
  jv::KeyOrder propOrder(Node const* node, std::string const& property) const;
  // Lets later writes of the node's object follow the model's key order.
  void clearPropOrder(Node const* node);
  // Diagnostic listing of both tables.
  void dumpMappings(std::ostream& output) const;

  std::unique_ptr<jv::JVDoc> doc;
  std::unique_ptr<OpenAPI> openapi;
  // Each node once, in the order first recorded.
  std::vector<NodeMapping> nodeMappings;
  std::map<PropertyKey, jv::JV const*> propertyMappings;
  std::vector<Issue> issues;
  std::optional<std::string> fileName;
};

// "OpenAPI", "Info", ... "SecurityRequirement"; a value outside the enumeration is a contract
// failure.
std::string nodeTypeToString(NodeType type);

}  // namespace corvane::openapi
