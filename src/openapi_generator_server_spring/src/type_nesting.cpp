/*
 * Works out how many levels of list items and allOf entries lie below a schema, and throws when
 * that count exceeds openapi::kMaxSchemaNesting. depthOf walks with an explicit stack of frames
 * and stores each finished schema's Depth in depths_. Later calls, including those from check on
 * other schemas, reuse these stored results. check then follows the stored deepest children down
 * to name the first schema past the limit.
 */
#include "type_nesting.h"

#include <unordered_set>
#include <vector>

#include "corvane/openapi/nesting_limit.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::server_spring {

namespace {

// Items come first, then the allOf entries in order. Null entries are left out, so a schema with
// neither gives an empty list and a depth of 0.
std::vector<openapi::Schema const*> typedBelow(openapi::Schema const* schema) {
  std::vector<openapi::Schema const*> below;
  if (openapi::Schema const* items = schema->items()) below.push_back(items);
  for (std::size_t index = 0; index < schema->allOf().size(); ++index) {
    if (openapi::Schema const* entry = schema->allOf(index)) below.push_back(entry);
  }
  return below;
}

}  // namespace

void TypeNesting::check(openapi::Schema const* schema, PointerFunc const& pointer) {
  // A schema whose deepest chain has exactly kMaxSchemaNesting levels passes.
  if (depthOf(schema).levels <= openapi::kMaxSchemaNesting) return;
  openapi::Schema const* stopped = schema;
  // Each Depth's deepest child holds exactly one level fewer, so kMaxSchemaNesting + 1 steps land
  // on the first schema past the limit. For example, with a limit of 2 and 3 levels, three steps
  // reach the bottom schema.
  for (std::size_t level = 0; level <= openapi::kMaxSchemaNesting; ++level) {
    stopped = depths_.at(stopped).deepest;
  }
  throw openapi::nestingTooDeepError(stopped, pointer(stopped));
}

TypeNesting::Depth const& TypeNesting::depthOf(openapi::Schema const* schema) {
  if (auto const found = depths_.find(schema); found != depths_.end()) return found->second;
  struct Frame {
    openapi::Schema const* schema;
    std::vector<openapi::Schema const*> below;
    std::size_t next = 0;
    Depth depth;
  };
  // The comparison is strict, so the first child reaching the highest count is kept and a later
  // child of equal depth does not replace it.
  auto const reach = [](Frame& frame, openapi::Schema const* child, std::size_t levels) {
    if (levels + 1 > frame.depth.levels) frame.depth = Depth{levels + 1, child};
  };
  std::vector<Frame> path;
  std::unordered_set<openapi::Schema const*> onPath;
  auto const enter = [&path](openapi::Schema const* entered) {
    path.push_back(Frame{entered, typedBelow(entered), 0, Depth{}});
  };
  enter(schema);
  onPath.insert(schema);
  while (!path.empty()) {
    Frame& top = path.back();
    if (top.next < top.below.size()) {
      openapi::Schema const* const child = top.below[top.next++];
      if (auto const found = depths_.find(child); found != depths_.end()) {
        reach(top, child, found->second.levels);
      } else if (onPath.insert(child).second) {
        enter(child);
      }
      // Going back to the loop head rereads path.back(), because enter may have reallocated path
      // and left top dangling.
      continue;
    }
    // Copied out before pop_back destroys the frame that top refers to.
    Depth const depth = top.depth;
    openapi::Schema const* const done = top.schema;
    // emplace never has to overwrite here: done was not cached when it was entered, and onPath
    // kept it from being entered twice.
    depths_.emplace(done, depth);
    onPath.erase(done);
    path.pop_back();
    if (!path.empty()) reach(path.back(), done, depth.levels);
  }
  return depths_.at(schema);
}

}  // namespace corvane::openapi_generator::server_spring
