#include "diffs/paths_diff.h"

#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "diffs/compare.h"
#include "diffs/path_item_diff.h"

namespace corvane::openapi_diff {

using openapi::PathItem;
using openapi::Paths;

PathsDiff::~PathsDiff() = default;

// Paths match by their exact template: /pets/{id} and /pets/{petId} are two paths.
void PathsDiff::process(Paths const* source, Paths const* dest, Context& context) {
  diffs::Entries<PathItem> const none;
  diffs::compareEntries<PathItem>(
      context, source, dest, ConfigKey::paths,
      source != nullptr ? diffs::resolvedEntries<PathItem>(source->items()) : none,
      dest != nullptr ? diffs::resolvedEntries<PathItem>(dest->items()) : none,
      [&](PathItem const* old, PathItem const* current) {
        PathItemDiff(this).process(old, current, context);
      });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
