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
  diffs::compareChildMap<PathItem, PathItemDiff>(
      context, this, ConfigKey::paths, source, dest,
      [](Paths const& paths) { return diffs::resolvedEntries<PathItem>(paths.items()); });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
