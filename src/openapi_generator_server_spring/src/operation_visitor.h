#pragma once

// Hands a handler the objects of operations through which a schema can be reached (operations,
// callbacks' included, and their parameters, request bodies, responses, headers, media types,
// encodings and schemas), in the order of openapi::NodeVisitor and each once per visitor,
// references followed. The way down is kept in a list, not on the call stack: a chain of schemas
// that each hold the next costs memory, not stack, per link. The handler sees the same objects in
// the same order as under openapi::NodeVisitor; the kinds that lead to no schema (tags, examples,
// links, servers, ...) are not handed over.

#include <unordered_set>
#include <vector>

namespace corvane::openapi {
class Node;
class NodeVisitHandler;
class Operation;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class OperationVisitor {
 public:
  explicit OperationVisitor(openapi::NodeVisitHandler& handler);
  ~OperationVisitor();
  OperationVisitor(OperationVisitor const&) = delete;
  OperationVisitor& operator=(OperationVisitor const&) = delete;

  // Objects handed over by an earlier call are not handed over again.
  void visit(openapi::Operation const* operation);

 private:
  // Hands the object to the handler and lists its children in `children_`, in visiting order.
  void handleAndListChildren(openapi::Node const* node);

  openapi::NodeVisitHandler& handler_;
  std::unordered_set<openapi::Node const*> visited_;
  // The objects still to visit, the next one last.
  std::vector<openapi::Node const*> pending_;
  std::vector<openapi::Node const*> children_;
};

}  // namespace corvane::openapi_generator::server_spring
