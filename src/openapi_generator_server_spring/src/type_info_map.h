#pragma once

// The Java type of every schema the schema visitor met, filled while parts are configured and read
// while they collect. An array waits until its element is typed.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "type_info.h"

namespace corvane::openapi {
class Node;
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class TypeInfoMap {
 public:
  struct Item {
    openapi::Schema const* arraySchema;
    // The name the visitor computed for the array; only reported.
    std::string name;
    ValidationAnnotations annotations;
  };

  // Records (replaces) the entry of `node`, then resolves the arrays waiting for it.
  void add(openapi::Node const* node, std::string const& typeName, NamedType const* namedType,
           ValidationAnnotations const& annotations);
  // A list of the items' type when `items` is typed, a list of Object when there are no items;
  // otherwise the array waits for its items.
  void addArray(openapi::Schema const* arraySchema, openapi::Schema const* items,
                std::string const& name, ValidationAnnotations const& annotations);
  void resolveArrays();
  // Prints the arrays still waiting, if any, to standard output.
  void checkUnresolved() const;

  TypeInfo const* find(openapi::Node const* node) const;
  std::size_t pendingCount() const { return pendingArrays_.size(); }

 private:
  bool typed(openapi::Node const* node) const { return types_.contains(node); }

  // Records the entry, and the node as one that arrays waiting for it may now take.
  void record(openapi::Node const* node, TypeInfo info);

  std::unordered_map<openapi::Node const*, TypeInfo> types_;
  // Keyed by the element schema, in the order the arrays were met, so reports are stable.
  std::vector<std::pair<openapi::Schema const*, Item>> pendingArrays_;
  // How many arrays wait for each element.
  std::unordered_map<openapi::Node const*, std::size_t> waitingCounts_;
  // The nodes typed since arrays were last resolved: only arrays waiting for one of them can be
  // ready, so a resolution need not look at every waiting array again for each one it types.
  std::vector<openapi::Node const*> newlyTyped_;
};

}  // namespace corvane::openapi_generator::server_spring
