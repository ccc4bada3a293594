#pragma once

// The operations that use a schema: those under the document's paths that a walk up from the
// schema meets, through each node's parent and through the places that refer to the node. The walk
// stops at an operation, and at a node right below one (which the operation holds whatever refers
// to it).
//
// Made once per run for every node the walks meet: the nodes a walk finds in one cycle (each
// reaching every other) share one answer, and a node's answer is shared with the node above it
// when that one gives it all. So a chain of schemas each referring to the next is walked once, not
// once for each of its schemas.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "corvane/openapi/operation_iterator.h"

namespace corvane::openapi {
class Node;
class Schema;
template <typename Node>
class CycleWalk;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

using UsageSet = std::set<openapi::OperationInfo>;

class SchemaUsages {
 public:
  SchemaUsages();
  ~SchemaUsages();
  SchemaUsages(SchemaUsages const&) = delete;
  SchemaUsages& operator=(SchemaUsages const&) = delete;

  UsageSet of(openapi::Schema const* schema);

 private:
  // One bit for each operation met, by its number in operations_.
  using Bits = std::vector<std::uint64_t>;
  using SharedBits = std::shared_ptr<Bits const>;
  using Walk = openapi::CycleWalk<openapi::Node const*>;

  SharedBits const& reached(openapi::Node const* start);
  SharedBits bitsOf(openapi::Operation const* operation);
  // The answer of a finished cycle: those of the nodes it leads to, and the operations in it.
  SharedBits joined(std::vector<openapi::Node const*> const& group, Walk const& walk);

  std::vector<openapi::OperationInfo> operations_;
  std::unordered_map<openapi::Operation const*, std::size_t> numbers_;
  std::unordered_map<openapi::Node const*, SharedBits> reached_;
  SharedBits const none_;
};

}  // namespace corvane::openapi_generator::doc_html
