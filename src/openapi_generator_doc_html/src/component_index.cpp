/*
 * Maps each component schema of the document to its name and finds, for any schema, the components
 * reached through subschemas that are not components themselves. Those per-component edges are
 * computed lazily and cached in the mutable edges_, so reachedFrom walks from component to
 * component and looks below each component only once per index.
 */
#include "component_index.h"

#include <utility>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/subschemas.h"

namespace corvane::openapi_generator::doc_html {

using openapi::Schema;

// A null document or one without components leaves the index empty; emplace keeps the first name
// if a schema appears twice.
ComponentIndex::ComponentIndex(openapi::OpenAPI const* document) {
  if (document == nullptr || document->components() == nullptr) return;
  for (auto const& [name, schema] : document->components()->schemas()) {
    names_.emplace(schema.get(), name);
  }
}

std::string const* ComponentIndex::name(Schema const* schema) const {
  auto const found = names_.find(schema);
  return found == names_.end() ? nullptr : &found->second;
}

// Depth first with an explicit stack: a component found is recorded but not entered, and `seen`
// (seeded with start) stops cycles and repeats, so start itself is never returned.
std::vector<Schema const*> ComponentIndex::nearestComponents(Schema const* start) const {
  std::vector<Schema const*> found;
  SchemaSet seen{start};
  std::vector<Schema const*> pending{start};
  while (!pending.empty()) {
    Schema const* schema = pending.back();
    pending.pop_back();
    openapi::forEachSubschema(schema, [&](Schema const* below) {
      if (below == nullptr || !seen.insert(below).second) return;
      if (names_.contains(below)) {
        found.push_back(below);
      } else {
        pending.push_back(below);
      }
    });
  }
  return found;
}

std::vector<Schema const*> const& ComponentIndex::edges(Schema const* component) const {
  auto found = edges_.find(component);
  // References to unordered_map elements survive later insertions, so the returned reference stays
  // valid as the cache grows.
  if (found == edges_.end()) found = edges_.emplace(component, nearestComponents(component)).first;
  return found->second;
}

ComponentIndex::SchemaSet ComponentIndex::reachedFrom(SchemaSet const& roots) const {
  SchemaSet reached;
  std::vector<Schema const*> pending;
  auto const reach = [&](Schema const* component) {
    if (reached.insert(component).second) pending.push_back(component);
  };
  for (Schema const* root : roots) {
    // A root that is no component is not added itself; only the components nearest to it are.
    if (names_.contains(root)) {
      reach(root);
    } else {
      for (Schema const* component : nearestComponents(root)) reach(component);
    }
  }
  while (!pending.empty()) {
    Schema const* component = pending.back();
    pending.pop_back();
    for (Schema const* next : edges(component)) reach(next);
  }
  return reached;
}

}  // namespace corvane::openapi_generator::doc_html
