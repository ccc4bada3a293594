/*
 * Counts how many schema objects a schema grows to when its references are inlined, stopping at a
 * limit. Each call builds one InlinedCounter. It caches every schema's count and keeps the schemas
 * on the current recursion path, so a reference back into that path counts as one instead of
 * recursing forever.
 */
#include "schema_size.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::doc_html {

namespace {

class InlinedCounter {
 public:
  explicit InlinedCounter(std::size_t limit) : limit_(limit) {}

  std::size_t count(openapi::Schema const* schema) {
    if (schema == nullptr) return 0;
    // Already on the current path: counted as one and not expanded again, so the recursion ends.
    if (expanding_.count(schema) != 0) return 1;
    if (auto known = counted_.find(schema); known != counted_.end()) return known->second;
    expanding_.insert(schema);
    std::size_t total = 1;
    // The schema counts itself once, and each child adds its own inlined count.
    forEachChild(schema, [&](openapi::Schema const* child) { total = add(total, count(child)); });
    expanding_.erase(schema);
    counted_.emplace(schema, total);
    return total;
  }

 private:
  // Saturating sum. With limit 10, add(8, 15) first clamps 15 to 10, then clamps 18 to 10, so no
  // total passes the limit or wraps around.
  std::size_t add(std::size_t left, std::size_t right) const {
    return std::min(limit_, left + std::min(limit_, right));
  }

  template <typename Visit>
  static void forEachChild(openapi::Schema const* schema, Visit&& visit) {
    for (openapi::Schema const* child :
         {schema->contentSchema(), schema->items(), schema->additionalItems(), schema->contains(),
          schema->unevaluatedItems(), schema->additionalProperties(), schema->propertyNames(),
          schema->unevaluatedProperties(), schema->notSchema(), schema->ifSchema(),
          schema->thenSchema(), schema->elseSchema()}) {
      visit(child);
    }
    for (auto const* list :
         {&schema->prefixItems(), &schema->allOf(), &schema->anyOf(), &schema->oneOf()}) {
      // List and map entries are places that may be references. resolved follows them, and a
      // target that is not a schema becomes nullptr, which counts zero.
      for (auto const& place : *list) visit(resolved(place.get()));
    }
    for (auto const* map : {&schema->properties(), &schema->patternProperties(),
                            &schema->dependentSchemas(), &schema->definitions()}) {
      for (auto const& entry : *map) visit(resolved(entry.second.get()));
    }
  }

  static openapi::Schema const* resolved(openapi::Node const* place) {
    return place == nullptr ? nullptr : dynamic_cast<openapi::Schema const*>(place->resolveNode());
  }

  std::size_t limit_;
  std::unordered_set<openapi::Schema const*> expanding_;
  std::unordered_map<openapi::Schema const*, std::size_t> counted_;
};

}  // namespace

std::size_t inlinedSchemaCount(openapi::Schema const* schema, std::size_t limit) {
  return InlinedCounter(limit).count(schema);
}

}  // namespace corvane::openapi_generator::doc_html
