#pragma once

// Walking a document: a handler with one `handle` per object kind, and the visitor that hands every
// object reachable from where it starts to the handler once, following references to their
// targets. References themselves are never handed over.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Callback;
class Components;
class Contact;
class Discriminator;
class Encoding;
class Example;
class Examples;
class ExternalDocumentation;
class Header;
class Info;
class License;
class Link;
class MediaType;
class OAuthFlow;
class OAuthFlows;
class OpenAPI;
class Operation;
class Parameter;
class PathItem;
class Paths;
class RequestBody;
class Response;
class Responses;
class Schema;
class SchemaOrMediaType;
class SecurityRequirement;
class SecurityScheme;
class Server;
class ServerVariable;
class Tag;
class XML;

// Every operation does nothing by default. Parameter, security-scheme and flow kinds come to the
// handle of their base class; read nodeType() for the kind.
class NodeVisitHandler {
 public:
  virtual ~NodeVisitHandler();

  virtual void handle(OpenAPI const* /*node*/) {}
  virtual void handle(Info const* /*node*/) {}
  virtual void handle(Contact const* /*node*/) {}
  virtual void handle(License const* /*node*/) {}
  virtual void handle(Server const* /*node*/) {}
  virtual void handle(ServerVariable const* /*node*/) {}
  virtual void handle(Paths const* /*node*/) {}
  virtual void handle(PathItem const* /*node*/) {}
  virtual void handle(Components const* /*node*/) {}
  virtual void handle(Schema const* /*node*/) {}
  virtual void handle(Responses const* /*node*/) {}
  virtual void handle(Response const* /*node*/) {}
  virtual void handle(Parameter const* /*node*/) {}
  virtual void handle(Example const* /*node*/) {}
  virtual void handle(RequestBody const* /*node*/) {}
  virtual void handle(Header const* /*node*/) {}
  virtual void handle(SecurityScheme const* /*node*/) {}
  virtual void handle(Link const* /*node*/) {}
  virtual void handle(Callback const* /*node*/) {}
  virtual void handle(Operation const* /*node*/) {}
  virtual void handle(ExternalDocumentation const* /*node*/) {}
  virtual void handle(Tag const* /*node*/) {}
  virtual void handle(SecurityRequirement const* /*node*/) {}
  virtual void handle(Encoding const* /*node*/) {}
  virtual void handle(MediaType const* /*node*/) {}
  virtual void handle(OAuthFlows const* /*node*/) {}
  virtual void handle(OAuthFlow const* /*node*/) {}
  virtual void handle(Discriminator const* /*node*/) {}
  virtual void handle(XML const* /*node*/) {}
  // Called after the kind's handle, for every object.
  virtual void handleNode(Node const* /*node*/) {}
};

// Visits objects depth first in a fixed order; an object handled by an earlier visit call of the
// same visitor is not handled again. Null arguments are skipped. The walk keeps the objects still
// to visit in a list of its own, so the depth of a document (a chain of references, say) costs it
// no stack, and a handler may start another visit of the same visitor. The visitor that starts
// while no other lives marks the objects themselves (a walk of a large document would otherwise
// spend most of its time in a set of visited objects); one started while another lives keeps a set
// of its own.
class NodeVisitor {
 public:
  explicit NodeVisitor(NodeVisitHandler& handler);
  virtual ~NodeVisitor();
  NodeVisitor(NodeVisitor const&) = delete;
  NodeVisitor& operator=(NodeVisitor const&) = delete;

  void visit(OpenAPI const* node);
  void visit(Info const* node);
  void visit(Contact const* node);
  void visit(License const* node);
  void visit(Server const* node);
  void visit(ServerVariable const* node);
  void visit(Paths const* node);
  void visit(PathItem const* node);
  void visit(Components const* node);
  void visit(Schema const* node);
  void visit(Responses const* node);
  void visit(Response const* node);
  void visit(Parameter const* node);
  void visit(Example const* node);
  void visit(RequestBody const* node);
  void visit(Header const* node);
  void visit(SecurityScheme const* node);
  void visit(Link const* node);
  void visit(Callback const* node);
  void visit(Operation const* node);
  void visit(ExternalDocumentation const* node);
  void visit(Tag const* node);
  void visit(SecurityRequirement const* node);
  void visit(Encoding const* node);
  void visit(MediaType const* node);
  void visit(OAuthFlows const* node);
  void visit(OAuthFlow const* node);
  void visit(Discriminator const* node);
  void visit(XML const* node);
  void visit(Examples const& examples);
  void visit(SchemaOrMediaType const& holder);

  // Hands the object to the handler and marks it; false when it had been visited already (or is
  // null). Marking comes before the children, so reference cycles end.
  template <typename T>
  bool doHandle(T const* node) {
    if (node == nullptr || !markVisited(node)) return false;
    handler_.handle(node);
    handler_.handleNode(node);
    return true;
  }

 private:
  // False when the node carries this visitor's mark already.
  bool markVisited(Node const* node);
  // Visits the pending objects, the last one first, and everything below them.
  void walk(std::vector<Node const*> pending);
  void walkFrom(Node const* node);

  NodeVisitHandler& handler_;
  // This visitor's mark in the nodes, or 0 when it keeps `visited_` instead.
  std::uint32_t mark_ = 0;
  std::unordered_set<Node const*> visited_;
};

// The objects of a document in visiting order, recorded by one walk, so that many handlers (the
// rules of a lint run) see them without each walking the document again.
class NodeWalk {
 public:
  explicit NodeWalk(OpenAPI const* document);

  // Hands every recorded object to the handler in the order a visitNodes call would.
  void replay(NodeVisitHandler& handler) const;

 private:
  std::vector<Node const*> nodes_;
};

// Hands every object of the document to the handler once.
void visitNodes(OpenAPI const* document, NodeVisitHandler& handler);

// Folds the parameter, security-scheme and flow kinds back to their base kind.
NodeType normalizeSubtypes(NodeType type);

}  // namespace corvane::openapi
