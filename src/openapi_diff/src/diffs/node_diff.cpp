/*
 * Defines the base comparer: collect does nothing, and process passes both objects to a freshly
 * built ExtensionsDiff.
 */
#include "diffs/node_diff.h"

#include "diffs/extensions_diff.h"

namespace corvane::openapi_diff {

NodeDiff::~NodeDiff() = default;

void NodeDiff::collect(Context&) const {}

void NodeDiff::process(openapi::Node const* source, openapi::Node const* dest, Context& context) {
  ExtensionsDiff().process(source, dest, context);
}

}  // namespace corvane::openapi_diff
