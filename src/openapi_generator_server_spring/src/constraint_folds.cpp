#include "constraint_folds.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::server_spring {

namespace {

using openapi::ConstraintBound;
using openapi::Schema;
using openapi::SchemaConstraints;

void keepLarger(std::optional<std::size_t>& kept, std::optional<std::size_t> const& found) {
  if (found) kept = kept ? std::max(*kept, *found) : *found;
}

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
  bool const tighter = order == 0 ? found->second && !kept->second
                                  : (side == BoundSide::Lower ? order == 1 : order == -1);
  if (tighter) kept = found;
}

// The schema's own keywords, as the first schema of a fold.
SchemaConstraints ownConstraints(Schema const& schema) {
  SchemaConstraints own{};
  openapi::SchemaTypeSet const types = schema.types();
  own.nullable = types.empty() || types.has(openapi::SchemaType::Null);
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

std::vector<Schema const*> entriesOf(Schema const* schema) {
  std::vector<Schema const*> entries;
  for (std::size_t index = 0; index < schema->allOf().size(); ++index) {
    if (Schema const* entry = schema->allOf(index)) entries.push_back(entry);
  }
  return entries;
}

// Folds `found` into `kept`, as collectConstraints folds a schema met after those in `kept`.
void foldInto(SchemaConstraints& kept, SchemaConstraints const& found) {
  kept.nullable = kept.nullable && found.nullable;
  keepLarger(kept.minLength, found.minLength);
  keepSmaller(kept.maxLength, found.maxLength);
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
  if (auto const found = folded_.find(schema); found != folded_.end()) return found->second;
  struct Frame {
    Schema const* schema;
    std::vector<Schema const*> entries;
    std::size_t next;
    // Whether an entry leads back to a schema on the way.
    bool cyclic;
  };
  std::vector<Frame> path;
  std::unordered_set<Schema const*> onPath;
  auto const enter = [&](Schema const* entered) {
    path.push_back(Frame{entered, entriesOf(entered), 0, false});
    onPath.insert(entered);
  };
  enter(schema);
  while (!path.empty()) {
    Frame& top = path.back();
    if (top.next < top.entries.size()) {
      Schema const* const entry = top.entries[top.next++];
      if (onPath.contains(entry) || collectedWhole_.contains(entry)) {
        top.cyclic = true;
      } else if (!folded_.contains(entry)) {
        enter(entry);
      }
      continue;
    }
    SchemaConstraints folded{};
    if (top.cyclic) {
      openapi::collectConstraints(top.schema, folded);
      collectedWhole_.insert(top.schema);
    } else {
      folded = ownConstraints(*top.schema);
      for (Schema const* entry : top.entries) foldInto(folded, folded_.at(entry));
    }
    folded_.emplace(top.schema, std::move(folded));
    bool const wasCyclic = top.cyclic;
    onPath.erase(top.schema);
    path.pop_back();
    if (wasCyclic && !path.empty()) path.back().cyclic = true;
  }
  return folded_.at(schema);
}

}  // namespace corvane::openapi_generator::server_spring
