#pragma once

// The constraints that really hold for a value of a schema: its own keywords folded together with
// those of every schema in its "allOf" list, recursively ("anyOf", "oneOf", "not" and the
// conditional keywords are not followed). Code generators write validation annotations from them.
//
// Every schema reached through "allOf" contributes its keywords whatever its type says. A schema
// reached a second time (a cycle of "allOf" References) contributes nothing more, and an entry
// whose Reference has lost its target contributes nothing. Each schema's constraints are worked
// out once, without a call nested per schema, and kept in it until the model changes
// (model_changes.h): asking every schema of a chain costs as much as the chain.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corvane/number/number.h"

namespace corvane::openapi {

class Schema;

// A bound and whether it is exclusive, as Schema::effectiveMinimum gives it.
using ConstraintBound = std::pair<number::Number, bool>;

// Value-initialise it before collecting: the merges combine with what it already holds.
struct SchemaConstraints {
  bool nullable = false;
  std::optional<std::size_t> minLength;  // the largest found
  std::optional<std::size_t> maxLength;  // the smallest found
  // Each distinct pattern once, the schema's own first, then depth first through "allOf";
  // absent when there is none.
  std::optional<std::vector<std::string>> patterns;
  // The tightest bounds; on equal values the exclusive one.
  std::optional<ConstraintBound> minimum;
  std::optional<ConstraintBound> maximum;
  std::optional<std::size_t> minItems;
  std::optional<std::size_t> maxItems;
  std::optional<std::size_t> minProperties;
  std::optional<std::size_t> maxProperties;
};

// Whether null is allowed: a schema without types allows it, and every "allOf" entry must too.
bool isNullable(Schema const* schema);
// The largest "minLength" and the smallest "maxLength" found.
std::pair<std::optional<std::size_t>, std::optional<std::size_t>> lengthConstraints(
    Schema const* schema);
void patternConstraints(Schema const* schema, SchemaConstraints& constraints);
void rangeConstraints(Schema const* schema, SchemaConstraints& constraints);
void itemCountConstraints(Schema const* schema, SchemaConstraints& constraints);
void propertyCountConstraints(Schema const* schema, SchemaConstraints& constraints);
// Fills the whole record: nullable, the lengths (replacing what the record held), then merges the
// patterns, the numeric bounds, the item counts and the property counts.
void collectConstraints(Schema const* schema, SchemaConstraints& constraints);

}  // namespace corvane::openapi
