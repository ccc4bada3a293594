#pragma once

// The answers kept in a schema for the questions that read all the schemas below it, so that each
// is worked out once per schema however many schemas, paths and calls lead to it. They hold while
// the model's change count (model_changes.h) is the one they were worked out at.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>

#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_constraints.h"

namespace corvane::openapi {

// Schemas that lead to one another through their "allOf" entries.
using AllOfCycle = std::unordered_set<Schema const*>;

struct SchemaMemo {
  std::uint64_t changeCount = 0;
  std::optional<bool> truthy;
  std::optional<bool> falsy;
  // The frame (counted from 1, 0 when none) of the test of truthiness, or of falsity, of the
  // schema under way: marks of the one examination running, kept here rather than in a map of its
  // own.
  std::uint32_t truthyTestFrame = 0;
  std::uint32_t falsyTestFrame = 0;
  // Whether the schema's "allOf" cycle, if any, has been looked for, and the one it is on (shared
  // by its members); null when it is on none.
  bool allOfCycleKnown = false;
  std::shared_ptr<AllOfCycle const> allOfCycle;
  // What collectConstraints collects for the schema into an empty record.
  std::unique_ptr<SchemaConstraints> constraints;
};

// The schema's memo, emptied first when the model changed since it was filled.
SchemaMemo& memoOf(Schema const& schema);

}  // namespace corvane::openapi
