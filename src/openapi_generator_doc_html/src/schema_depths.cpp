/*
 * Works out the deepest walk down from a schema through its subschemas and caches it for each
 * schema. A cycle walk hands over each finished cycle of schemas; all its members get one shared
 * depth, capped one past the nesting limit. A later call for any schema the walk met is a single
 * lookup.
 */
#include "schema_depths.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "corvane/openapi/nesting_limit.h"
#include "corvane/openapi/schema.h"
#include "cycle_walk.h"
#include "subschemas.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using openapi::Schema;
using Walk = CycleWalk<Schema const*>;

// One past the limit, so a depth above the limit stays distinct from one at it while counting
// stays bounded.
constexpr std::size_t kCountedDepths = openapi::kMaxSchemaNesting + 1;

std::vector<Schema const*> schemasBelow(Schema const* schema) {
  std::vector<Schema const*> below;
  forEachSubschema(schema, [&below](Schema const* each) {
    if (each != nullptr) below.push_back(each);
  });
  return below;
}

}  // namespace

std::size_t SchemaDepths::of(Schema const* schema) {
  if (auto const known = depths_.find(schema); known != depths_.end()) return known->second;
  Walk::run(
      schema, schemasBelow, [this](Schema const* each) { return depths_.contains(each); },
      [this](std::vector<Schema const*> const& cycle, Walk const& walk) {
        std::unordered_set<Schema const*> const members(cycle.begin(), cycle.end());
        std::size_t deepestBelow = 0;
        for (Schema const* member : cycle) {
          for (Schema const* below : walk.nextOf(member)) {
            if (!members.contains(below)) deepestBelow = std::max(deepestBelow, depths_.at(below));
          }
        }
        // A cycle of 2 schemas whose deepest outside subschema has depth 3 gets 2 + 3 = 5, unless
        // that passes kCountedDepths.
        std::size_t const depth = std::min(kCountedDepths, cycle.size() + deepestBelow);
        for (Schema const* member : cycle) depths_.emplace(member, depth);
      });
  return depths_.at(schema);
}

}  // namespace corvane::openapi_generator::doc_html
