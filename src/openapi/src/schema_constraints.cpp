#include "corvane/openapi/schema_constraints.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "corvane/openapi/cycle_walk.h"
#include "corvane/openapi/schema.h"
#include "schema_memo.h"

namespace corvane::openapi {

namespace {

// The record of each schema is folded once and kept in it, from the records of its "allOf"
// entries: the constraints hold the same whatever path reached the schema. Every fold below is
// unchanged by a schema seen twice, and the order of the schemas counts only for the order of the
// patterns and for which of two equal bounds stays; folding records in the order of their schemas
// gives what one walk over all of the schemas gives.
//
// A schema whose entries lead back to it is walked depth first, each schema of its cycle taken
// once in that walk's order, and an entry that leaves the cycle contributes its own record.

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

void addPatterns(std::optional<std::vector<std::string>>& kept,
                 std::optional<std::vector<std::string>> const& found) {
  if (!found) return;
  if (!kept) kept.emplace();
  for (std::string const& pattern : *found) {
    if (std::find(kept->begin(), kept->end(), pattern) == kept->end()) kept->push_back(pattern);
  }
}

// Folds `found` into `kept`, as if the schemas `found` was collected from came after those of
// `kept`.
void foldInto(SchemaConstraints& kept, SchemaConstraints const& found) {
  kept.nullable = kept.nullable && found.nullable;
  keepLarger(kept.minLength, found.minLength);
  keepSmaller(kept.maxLength, found.maxLength);
  addPatterns(kept.patterns, found.patterns);
  keepTighter(kept.minimum, found.minimum, BoundSide::Lower);
  keepTighter(kept.maximum, found.maximum, BoundSide::Upper);
  keepLarger(kept.minItems, found.minItems);
  keepSmaller(kept.maxItems, found.maxItems);
  keepLarger(kept.minProperties, found.minProperties);
  keepSmaller(kept.maxProperties, found.maxProperties);
}

// The schema's own keywords as a record.
SchemaConstraints ownConstraints(Schema const& schema) {
  SchemaConstraints own{};
  SchemaTypeSet const types = schema.types();
  own.nullable = types.empty() || types.has(SchemaType::Null);
  own.minLength = schema.minLength();
  own.maxLength = schema.maxLength();
  if (schema.pattern()) own.patterns.emplace(1, *schema.pattern());
  own.minimum = schema.effectiveMinimum();
  own.maximum = schema.effectiveMaximum();
  own.minItems = schema.minItems();
  own.maxItems = schema.maxItems();
  own.minProperties = schema.minProperties();
  own.maxProperties = schema.maxProperties();
  return own;
}

// The "allOf" entries in order; those whose Reference has lost its target contribute nothing.
std::vector<Schema const*> entriesOf(Schema const* schema) {
  std::vector<Schema const*> entries;
  for (std::size_t index = 0; index < schema->allOf().size(); ++index) {
    if (Schema const* entry = schema->allOf(index)) entries.push_back(entry);
  }
  return entries;
}

SchemaConstraints const& keptRecord(Schema const* schema) { return *memoOf(*schema).constraints; }

void findAllOfCycles(Schema const* schema) {
  if (memoOf(*schema).allOfCycleKnown) return;
  using Walk = CycleWalk<Schema const*>;
  Walk::run(
      schema, entriesOf, [](Schema const* each) { return memoOf(*each).allOfCycleKnown; },
      [](std::vector<Schema const*> const& members, Walk const& walk) {
        auto const cycle = walk.isCycle(members)
                               ? std::make_shared<AllOfCycle const>(members.begin(), members.end())
                               : nullptr;
        for (Schema const* member : members) {
          SchemaMemo& memo = memoOf(*member);
          memo.allOfCycleKnown = true;
          memo.allOfCycle = cycle;
        }
      });
}

// The schemas whose records the schema's record is folded from.
std::vector<Schema const*> foldedFrom(Schema const* schema) {
  std::shared_ptr<AllOfCycle const> const& cycle = memoOf(*schema).allOfCycle;
  if (!cycle) return entriesOf(schema);
  std::vector<Schema const*> leaving;
  for (Schema const* member : *cycle) {
    for (Schema const* entry : entriesOf(member)) {
      if (cycle->count(entry) == 0) leaving.push_back(entry);
    }
  }
  return leaving;
}

// Walks the cycle depth first from `schema`, each member once.
SchemaConstraints foldCycle(Schema const* schema, AllOfCycle const& cycle) {
  struct Step {
    std::vector<Schema const*> entries;
    std::size_t next;
  };
  SchemaConstraints folded = ownConstraints(*schema);
  std::unordered_set<Schema const*> seen{schema};
  std::vector<Step> path{{entriesOf(schema), 0}};
  while (!path.empty()) {
    Step& top = path.back();
    if (top.next == top.entries.size()) {
      path.pop_back();
      continue;
    }
    Schema const* const entry = top.entries[top.next++];
    if (cycle.count(entry) == 0) {
      foldInto(folded, keptRecord(entry));
    } else if (seen.insert(entry).second) {
      foldInto(folded, ownConstraints(*entry));
      path.push_back({entriesOf(entry), 0});
    }
  }
  return folded;
}

SchemaConstraints fold(Schema const* schema) {
  std::shared_ptr<AllOfCycle const> const& cycle = memoOf(*schema).allOfCycle;
  if (cycle) return foldCycle(schema, *cycle);
  SchemaConstraints folded = ownConstraints(*schema);
  for (Schema const* entry : entriesOf(schema)) foldInto(folded, keptRecord(entry));
  return folded;
}

// The schema's record: what collecting into an empty record gives.
SchemaConstraints const& foldedConstraints(Schema const* schema) {
  if (schema == nullptr) {
    static SchemaConstraints const kNothing = [] {
      SchemaConstraints nothing{};
      nothing.nullable = true;
      return nothing;
    }();
    return kNothing;
  }
  if (memoOf(*schema).constraints) return keptRecord(schema);
  findAllOfCycles(schema);
  // Each record after those it is folded from; those never depend on a record being folded.
  struct Step {
    Schema const* schema;
    std::vector<Schema const*> from;
    std::size_t next;
  };
  std::vector<Step> path{{schema, foldedFrom(schema), 0}};
  while (!path.empty()) {
    Step& top = path.back();
    if (top.next < top.from.size()) {
      Schema const* const below = top.from[top.next++];
      if (!memoOf(*below).constraints) path.push_back({below, foldedFrom(below), 0});
      continue;
    }
    memoOf(*top.schema).constraints = std::make_unique<SchemaConstraints>(fold(top.schema));
    path.pop_back();
  }
  return keptRecord(schema);
}

}  // namespace

bool isNullable(Schema const* schema) { return foldedConstraints(schema).nullable; }

std::pair<std::optional<std::size_t>, std::optional<std::size_t>> lengthConstraints(
    Schema const* schema) {
  SchemaConstraints const& folded = foldedConstraints(schema);
  return {folded.minLength, folded.maxLength};
}

void patternConstraints(Schema const* schema, SchemaConstraints& constraints) {
  addPatterns(constraints.patterns, foldedConstraints(schema).patterns);
}

void rangeConstraints(Schema const* schema, SchemaConstraints& constraints) {
  SchemaConstraints const& folded = foldedConstraints(schema);
  keepTighter(constraints.minimum, folded.minimum, BoundSide::Lower);
  keepTighter(constraints.maximum, folded.maximum, BoundSide::Upper);
}

void itemCountConstraints(Schema const* schema, SchemaConstraints& constraints) {
  SchemaConstraints const& folded = foldedConstraints(schema);
  keepLarger(constraints.minItems, folded.minItems);
  keepSmaller(constraints.maxItems, folded.maxItems);
}

void propertyCountConstraints(Schema const* schema, SchemaConstraints& constraints) {
  SchemaConstraints const& folded = foldedConstraints(schema);
  keepLarger(constraints.minProperties, folded.minProperties);
  keepSmaller(constraints.maxProperties, folded.maxProperties);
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
