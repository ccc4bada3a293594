#include "diffs/callback_diff.h"

#include "corvane/openapi/callback.h"
#include "corvane/openapi/path_item.h"
#include "diffs/compare.h"
#include "diffs/path_item_diff.h"

namespace corvane::openapi_diff {

using openapi::Callback;
using openapi::PathItem;

CallbackDiff::~CallbackDiff() = default;

void CallbackDiff::process(Callback const* source, Callback const* dest, Context& context) {
  for (NodeDiff const* diff = parent(); diff != nullptr; diff = diff->parent()) {
    auto const* callbackDiff = dynamic_cast<CallbackDiff const*>(diff);
    if (callbackDiff != nullptr && callbackDiff->source_ == source && callbackDiff->dest_ == dest)
      return;
  }
  source_ = source;
  dest_ = dest;
  context.emitSelf(source, dest);
  diffs::Entries<PathItem> const none;
  diffs::compareEntries<PathItem>(
      context, source, dest, ConfigKey::callback,
      source != nullptr ? diffs::ownedEntries<PathItem>(source->items()) : none,
      dest != nullptr ? diffs::ownedEntries<PathItem>(dest->items()) : none,
      [&](PathItem const* old, PathItem const* current) {
        PathItemDiff(this).process(old, current, context);
      });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
