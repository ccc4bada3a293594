/*
 * Diffs the extensions of two nodes by name in three passes: additions found in dest, removals
 * found in source, then modifications. Each change goes to the context's extension emitters.
 */
#include "diffs/extensions_diff.h"

#include "context.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"

namespace corvane::openapi_diff {

void ExtensionsDiff::process(openapi::Node const* source, openapi::Node const* dest,
                             Context& context) {
  // Every dest extension is an addition when source is null or lacks that name.
  if (dest != nullptr) {
    for (auto const& [name, value] : dest->extensions())
      if (source == nullptr || source->extension(name) == nullptr)
        context.emitExtensionAdded(dest, name);
  }
  // Removals are attributed to dest when it exists, otherwise to source.
  if (source != nullptr) {
    for (auto const& [name, value] : source->extensions())
      if (dest == nullptr || dest->extension(name) == nullptr)
        context.emitExtensionRemoved(dest != nullptr ? dest : source, name);
  }
  if (source != nullptr && dest != nullptr) {
    for (auto const& [name, value] : dest->extensions()) {
      jv::JV const* old = source->extension(name);
      // A name missing from source was already reported as added, so a null old value is skipped;
      // only present values that are not deeply equal count as modified.
      if (old != nullptr && !old->equal(value.get())) context.emitExtensionModified(dest, name);
    }
  }
}

}  // namespace corvane::openapi_diff
