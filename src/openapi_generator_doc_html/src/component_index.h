#pragma once

// The document's component schemas by schema, and for each the component schemas it reaches
// directly (through schemas that are no component). Made once per run: an operation then follows
// the components its bodies reach instead of walking every schema below them again, which costs
// as much as the part of the document they reach, for every operation.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corvane::openapi {
class OpenAPI;
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class ComponentIndex {
 public:
  using SchemaSet = std::unordered_set<openapi::Schema const*>;

  // Indexes nothing for no document.
  explicit ComponentIndex(openapi::OpenAPI const* document = nullptr);

  // The schema's name under the document's component schemas, or nullptr.
  std::string const* name(openapi::Schema const* schema) const;
  // Every component schema reachable from the roots, the roots included, with references followed.
  SchemaSet reachedFrom(SchemaSet const& roots) const;

 private:
  // The component schemas reached from `start` before any other component is entered.
  std::vector<openapi::Schema const*> nearestComponents(openapi::Schema const* start) const;
  std::vector<openapi::Schema const*> const& edges(openapi::Schema const* component) const;

  std::unordered_map<openapi::Schema const*, std::string> names_;
  // Filled as operations reach the components.
  mutable std::unordered_map<openapi::Schema const*, std::vector<openapi::Schema const*>> edges_;
};

}  // namespace corvane::openapi_generator::doc_html
