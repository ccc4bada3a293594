/*
 * Compares two callbacks inside compareOnce. Their path items are matched by expression, and each
 * pair goes to a PathItemDiff under this comparer; then NodeDiff::process runs on the pair.
 */
#include "diffs/callback_diff.h"

#include "corvane/openapi/callback.h"
#include "corvane/openapi/path_item.h"
#include "diffs/compare.h"
#include "diffs/path_item_diff.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::Callback;
using openapi::PathItem;

CallbackDiff::~CallbackDiff() = default;

void CallbackDiff::process(Callback const* source, Callback const* dest, Context& context) {
  compareOnce(context, source, dest, [&] {
    diffs::compareChildMap<PathItem, PathItemDiff>(
        context, this, ConfigKey::callback, source, dest, [](Callback const& callback) {
          // Path items held by reference are resolved to the objects they point to, and one whose
          // reference leads nowhere becomes a null entry.
          return diffs::resolvedEntries<PathItem>(callback.items());
        });
    NodeDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
