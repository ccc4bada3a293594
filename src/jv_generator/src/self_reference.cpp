/*
 * Tells whether a schema can reach itself through its subschemas, at any depth, by an iterative
 * walk with its own stack.
 */
#include "self_reference.h"

#include <unordered_set>
#include <vector>

#include "corvane/openapi/schema.h"
#include "corvane/openapi/subschemas.h"

namespace corvane::jv_generator {

bool reachesItself(openapi::Schema const* schema) {
  std::unordered_set<openapi::Schema const*> seen;
  std::vector<openapi::Schema const*> pending{schema};
  bool found = false;
  while (!pending.empty() && !found) {
    openapi::Schema const* const next = pending.back();
    pending.pop_back();
    openapi::forEachSubschema(next, [&](openapi::Schema const* below) {
      // Checked before the seen test, so a link back to the start counts even when it is met
      // first.
      if (below == schema) found = true;
      // Null subschemas are skipped, and each schema is pushed at most once, so cycles that avoid
      // the start still end.
      if (below != nullptr && seen.insert(below).second) pending.push_back(below);
    });
  }
  return found;
}

}  // namespace corvane::jv_generator
