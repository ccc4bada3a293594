#include "subschemas.h"

#include <unordered_set>

#include "corvane/openapi/schema.h"

namespace corvane::jv_generator {
namespace {

using openapi::Schema;

void addResolved(std::vector<Schema const*>& below, openapi::Node const* place) {
  if (place == nullptr) return;
  if (auto const* schema = place->resolveNodeAs<Schema>()) below.push_back(schema);
}

void addSingle(std::vector<Schema const*>& below, Schema const* single) {
  if (single != nullptr) below.push_back(single);
}

template <typename Places>
void addAllResolved(std::vector<Schema const*>& below, Places const& places) {
  for (auto const& place : places) addResolved(below, place.get());
}

template <typename Places>
void addAllResolvedEntries(std::vector<Schema const*>& below, Places const& places) {
  for (auto const& entry : places) addResolved(below, entry.second.get());
}

void addInVisitOrder(std::vector<Schema const*>& below, Schema const* schema) {
  addSingle(below, schema->contentSchema());
  addAllResolved(below, schema->prefixItems());
  for (Schema const* single : {schema->items(), schema->additionalItems(), schema->contains(),
                               schema->unevaluatedItems()}) {
    addSingle(below, single);
  }
  addAllResolvedEntries(below, schema->properties());
  addAllResolvedEntries(below, schema->patternProperties());
  addSingle(below, schema->additionalProperties());
  addSingle(below, schema->propertyNames());
  addAllResolvedEntries(below, schema->dependentSchemas());
  addSingle(below, schema->unevaluatedProperties());
  addAllResolved(below, schema->allOf());
  addAllResolved(below, schema->oneOf());
  addAllResolved(below, schema->anyOf());
  for (Schema const* single :
       {schema->notSchema(), schema->ifSchema(), schema->thenSchema(), schema->elseSchema()}) {
    addSingle(below, single);
  }
  addAllResolvedEntries(below, schema->definitions());
}

}  // namespace

std::vector<Schema const*> resolvedSchemas(openapi::SchemaPlaceList const& places) {
  std::vector<Schema const*> schemas;
  addAllResolved(schemas, places);
  return schemas;
}

void walkSchemas(Schema const* root, std::function<void(Schema const*)> const& handle) {
  if (root == nullptr) return;
  std::unordered_set<Schema const*> visited;
  // Children go on in reverse, so the first is taken next: the order of a recursive walk, which
  // takes a schema reached again (by a reference) where it is first met.
  std::vector<Schema const*> pending{root};
  std::vector<Schema const*> children;
  while (!pending.empty()) {
    Schema const* const schema = pending.back();
    pending.pop_back();
    if (!visited.insert(schema).second) continue;
    handle(schema);
    children.clear();
    addInVisitOrder(children, schema);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
}

}  // namespace corvane::jv_generator
