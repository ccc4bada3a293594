#include "corvane/openapi/schema_constraints.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "corvane/openapi/schema.h"

namespace corvane::openapi {

namespace {

// Hands the schema and, depth first, every schema reachable through "allOf" to `visit`, each once:
// a cycle of "allOf" References ends at the second arrival. Every fold below is unchanged by
// seeing a schema twice, so skipping repeats changes no answer.
template <typename Visit>
void walkAllOf(Schema const* schema, std::unordered_set<Schema const*>& seen, Visit& visit) {
  if (schema == nullptr || !seen.insert(schema).second) return;
  visit(*schema);
  for (std::size_t index = 0; index < schema->allOf().size(); ++index) {
    walkAllOf(schema->allOf(index), seen, visit);
  }
}

template <typename Visit>
void walkAllOf(Schema const* schema, Visit visit) {
  std::unordered_set<Schema const*> seen;
  walkAllOf(schema, seen, visit);
}

void keepLarger(std::optional<std::size_t>& kept, std::optional<std::size_t> const& found) {
  if (found) kept = kept ? std::max(*kept, *found) : *found;
}

void keepSmaller(std::optional<std::size_t>& kept, std::optional<std::size_t> const& found) {
  if (found) kept = kept ? std::min(*kept, *found) : *found;
}

enum class BoundSide { Lower, Upper };

// Whether `found` is tighter than `kept`; on equal values an exclusive bound is the tighter.
bool isTighter(ConstraintBound const& found, ConstraintBound const& kept, BoundSide side) {
  int const order = found.first.compare(kept.first);
  if (order == 0) return found.second && !kept.second;
  return side == BoundSide::Lower ? order == 1 : order == -1;
}

void keepTighter(std::optional<ConstraintBound>& kept, EffectiveBound const& found,
                 BoundSide side) {
  if (!found) return;
  if (!kept || isTighter(*found, *kept, side)) kept = *found;
}

}  // namespace

bool isNullable(Schema const* schema) {
  bool nullable = true;
  walkAllOf(schema, [&nullable](Schema const& each) {
    SchemaTypeSet const types = each.types();
    if (!types.empty() && !types.has(SchemaType::Null)) nullable = false;
  });
  return nullable;
}

std::pair<std::optional<std::size_t>, std::optional<std::size_t>> lengthConstraints(
    Schema const* schema) {
  std::pair<std::optional<std::size_t>, std::optional<std::size_t>> lengths;
  walkAllOf(schema, [&lengths](Schema const& each) {
    keepLarger(lengths.first, each.minLength());
    keepSmaller(lengths.second, each.maxLength());
  });
  return lengths;
}

void patternConstraints(Schema const* schema, SchemaConstraints& constraints) {
  walkAllOf(schema, [&constraints](Schema const& each) {
    if (!each.pattern()) return;
    auto& patterns = constraints.patterns;
    if (!patterns) patterns.emplace();
    if (std::find(patterns->begin(), patterns->end(), *each.pattern()) == patterns->end()) {
      patterns->push_back(*each.pattern());
    }
  });
}

void rangeConstraints(Schema const* schema, SchemaConstraints& constraints) {
  walkAllOf(schema, [&constraints](Schema const& each) {
    keepTighter(constraints.minimum, each.effectiveMinimum(), BoundSide::Lower);
    keepTighter(constraints.maximum, each.effectiveMaximum(), BoundSide::Upper);
  });
}

void itemCountConstraints(Schema const* schema, SchemaConstraints& constraints) {
  walkAllOf(schema, [&constraints](Schema const& each) {
    keepLarger(constraints.minItems, each.minItems());
    keepSmaller(constraints.maxItems, each.maxItems());
  });
}

void propertyCountConstraints(Schema const* schema, SchemaConstraints& constraints) {
  walkAllOf(schema, [&constraints](Schema const& each) {
    keepLarger(constraints.minProperties, each.minProperties());
    keepSmaller(constraints.maxProperties, each.maxProperties());
  });
}

void collectConstraints(Schema const* schema, SchemaConstraints& constraints) {
  constraints.nullable = isNullable(schema);
  std::tie(constraints.minLength, constraints.maxLength) = lengthConstraints(schema);
  patternConstraints(schema, constraints);
  rangeConstraints(schema, constraints);
  itemCountConstraints(schema, constraints);
  propertyCountConstraints(schema, constraints);
}

}  // namespace corvane::openapi
