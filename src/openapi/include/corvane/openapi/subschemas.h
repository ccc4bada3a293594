#pragma once

// The schemas right below a schema, references followed: those the document walker enters.

#include "corvane/openapi/schema.h"

namespace corvane::openapi {

namespace subschemas_detail {

inline Schema const* resolved(SchemaPlace const& place) {
  return place ? place->resolveNodeAs<Schema>() : nullptr;
}

template <typename Visit>
void visitPlaces(SchemaPlaceList const& list, Visit& visit) {
  for (auto const& place : list) visit(resolved(place));
}

template <typename Visit>
void visitPlaces(SchemaPlaceMap const& map, Visit& visit) {
  for (auto const& entry : map) visit(resolved(entry.second));
}

}  // namespace subschemas_detail

// Calls `visit` with each, or nullptr for a keyword the schema lacks or a dangling reference.
template <typename Visit>
void forEachSubschema(Schema const* schema, Visit&& visit) {
  using subschemas_detail::visitPlaces;
  visit(schema->contentSchema());
  visitPlaces(schema->prefixItems(), visit);
  visit(schema->items());
  visit(schema->additionalItems());
  visit(schema->contains());
  visit(schema->unevaluatedItems());
  visitPlaces(schema->properties(), visit);
  visitPlaces(schema->patternProperties(), visit);
  visit(schema->additionalProperties());
  visit(schema->propertyNames());
  visitPlaces(schema->dependentSchemas(), visit);
  visit(schema->unevaluatedProperties());
  visitPlaces(schema->allOf(), visit);
  visitPlaces(schema->oneOf(), visit);
  visitPlaces(schema->anyOf(), visit);
  visit(schema->notSchema());
  visit(schema->ifSchema());
  visit(schema->thenSchema());
  visit(schema->elseSchema());
  visitPlaces(schema->definitions(), visit);
}

}  // namespace corvane::openapi
