#include "subschemas.h"

#include "corvane/openapi/schema.h"

namespace corvane::jv_generator {

std::vector<openapi::Schema const*> resolvedSchemas(openapi::SchemaPlaceList const& places) {
  std::vector<openapi::Schema const*> schemas;
  for (auto const& place : places) {
    if (place == nullptr) continue;
    if (auto const* schema = place->resolveNodeAs<openapi::Schema>()) schemas.push_back(schema);
  }
  return schemas;
}

}  // namespace corvane::jv_generator
