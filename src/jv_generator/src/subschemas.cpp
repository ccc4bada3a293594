#include "subschemas.h"

#include "corvane/openapi/schema.h"

namespace corvane::jv_generator {

std::vector<openapi::Schema const*> resolvedSchemas(openapi::SchemaPlaceList const& places) {
  std::vector<openapi::Schema const*> schemas;
  for (auto const& place : places) {
    if (auto const* schema = openapi::resolvedSchema(place.get())) schemas.push_back(schema);
  }
  return schemas;
}

openapi::Schema const* itemsPastPrefix(openapi::Schema const* schema) {
  if (schema->itemsNode() != nullptr || schema->prefixItems().empty()) return schema->items();
  return schema->additionalItems();
}

}  // namespace corvane::jv_generator
