/*
 * Computes, once per schema, the constraints its values must meet under "allOf". A schema's own
 * keywords are folded with the cached folds of its entries, which are folded first. Results are
 * cached in folded_, and a cycle falls back to openapi::collectConstraints. Combining is an
 * intersection: minimums grow, maximums shrink, nullability holds only if every part allows null,
 * and patterns accumulate.
 */
#include "constraint_folds.h"

#include <algorithm>
#include <vector>

#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_fold.h"

namespace corvane::openapi_generator::server_spring {

namespace {

using openapi::ConstraintBound;
using openapi::Schema;
using openapi::SchemaConstraints;

// For lower limits such as minLength, the larger one wins: 3 and 5 give 5. An absent limit never
// replaces a present one.
void keepLarger(std::optional<std::size_t>& kept, std::optional<std::size_t> const& found) {
  if (found) kept = kept ? std::max(*kept, *found) : *found;
}

// For upper limits the smaller one wins: maxItems 10 and 4 give 4.
void keepSmaller(std::optional<std::size_t>& kept, std::optional<std::size_t> const& found) {
  if (found) kept = kept ? std::min(*kept, *found) : *found;
}

enum class BoundSide { Lower, Upper };

// Whether `found` is tighter than `kept`; on equal values an exclusive bound is the tighter, and
// of two equal bounds the one met first stays.
void keepTighter(std::optional<ConstraintBound>& kept, std::optional<ConstraintBound> const& found,
                 BoundSide side) {
  if (!found) return;
  if (!kept) {
    kept = found;
    return;
  }
  int const order = found->first.compare(kept->first);
  // order is read as 1 when found's value is larger and -1 when it is smaller. For a minimum, a
  // kept inclusive 3 is replaced by 5 or by an exclusive 3, but not by an inclusive 3.
  bool const tighter = order == 0 ? found->second && !kept->second
                                  : (side == BoundSide::Lower ? order == 1 : order == -1);
  if (tighter) kept = found;
}

// The schema's own keywords, as the first schema of a fold.
SchemaConstraints ownConstraints(Schema const& schema) {
  SchemaConstraints own{};
  openapi::SchemaTypeSet const types = schema.types();
  // A schema that declares no type accepts null as well.
  own.nullable = types.empty() || types.has(openapi::SchemaType::Null);
  own.minLength = schema.minLength();
  own.maxLength = schema.maxLength();
  // Patterns are a list that starts with the schema's own pattern, so every pattern of the chain
  // applies.
  if (schema.pattern()) own.patterns.emplace(1, *schema.pattern());
  own.minimum = schema.effectiveMinimum();
  own.maximum = schema.effectiveMaximum();
  own.minItems = schema.minItems();
  own.maxItems = schema.maxItems();
  own.minProperties = schema.minProperties();
  own.maxProperties = schema.maxProperties();
  return own;
}

std::vector<Schema const*> entriesOf(Schema const* schema) {
  std::vector<Schema const*> entries;
  for (std::size_t index = 0; index < schema->allOf().size(); ++index) {
    // allOf(index) can give null for an entry; such entries contribute nothing.
    if (Schema const* entry = schema->allOf(index)) entries.push_back(entry);
  }
  return entries;
}

// Folds `found` into `kept`, as collectConstraints folds a schema met after those in `kept`.
void foldInto(SchemaConstraints& kept, SchemaConstraints const& found) {
  // The fold is nullable only if both sides are nullable.
  kept.nullable = kept.nullable && found.nullable;
  keepLarger(kept.minLength, found.minLength);
  keepSmaller(kept.maxLength, found.maxLength);
  // Patterns already listed are not repeated, and the rest keep the order in which they were first
  // met.
  if (found.patterns) {
    if (!kept.patterns) kept.patterns.emplace();
    for (std::string const& pattern : *found.patterns) {
      if (std::find(kept.patterns->begin(), kept.patterns->end(), pattern) ==
          kept.patterns->end()) {
        kept.patterns->push_back(pattern);
      }
    }
  }
  keepTighter(kept.minimum, found.minimum, BoundSide::Lower);
  keepTighter(kept.maximum, found.maximum, BoundSide::Upper);
  keepLarger(kept.minItems, found.minItems);
  keepSmaller(kept.maxItems, found.maxItems);
  keepLarger(kept.minProperties, found.minProperties);
  keepSmaller(kept.maxProperties, found.maxProperties);
}

}  // namespace

SchemaConstraints const& ConstraintFolds::of(Schema const* schema) {
  // Cached schemas return at once, so a schema reached from many "allOf" chains is folded only
  // once.
  if (auto const found = folded_.find(schema); found != folded_.end()) return found->second;
  // An entry that leads back to a schema on the way is folded by the model's own walk, which
  // knows cycles.
  openapi::foldDeepestFirst(
      schema, [](Schema const* entered) { return entriesOf(entered); },
      [&](Schema const* entry) { return folded_.contains(entry); },
      [&](Schema const* entry) { return collectedWhole_.contains(entry); },
      [&](Schema const* done, std::vector<Schema const*> const& entries, bool cyclic) {
        SchemaConstraints folded{};
        if (cyclic) {
          openapi::collectConstraints(done, folded);
          collectedWhole_.insert(done);
        } else {
          folded = ownConstraints(*done);
          // Entries are finished before the schema that lists them, so each has a fold in folded_;
          // they are folded in "allOf" order.
          for (Schema const* entry : entries) foldInto(folded, folded_.at(entry));
        }
        folded_.emplace(done, std::move(folded));
      });
  // The reference stays valid as further schemas are cached, because unordered_map keeps its
  // elements in place across rehashing.
  return folded_.at(schema);
}

}  // namespace corvane::openapi_generator::server_spring
