/*
 * Compares two path items inside one compareOnce block. It covers summary and description, then
 * operations by HTTP method in three passes (added, removed, both), then servers and path-level
 * parameters, each in its own scope, and finally the inherited NodeDiff pass. Each operation is
 * compared by a fresh OperationDiff whose parent is this comparer, inside a scope named by the
 * method string.
 */
#include "diffs/path_item_diff.h"

#include <string>

#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/path_item.h"
#include "diffs/compare.h"
#include "diffs/operation_diff.h"
#include "diffs/parameter_list_diff.h"
#include "diffs/server_list_diff.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::Operation;
using openapi::PathItem;

PathItemDiff::~PathItemDiff() = default;

namespace {

// A missing path item has no operations, which lets the passes below treat a null side as empty.
Operation const* operationOf(PathItem const* item, HttpMethod method) {
  return item != nullptr ? item->operation(method) : nullptr;
}

}  // namespace

void PathItemDiff::process(PathItem const* source, PathItem const* dest, Context& context) {
  // Every step below runs inside the compareOnce wrapper for this source and destination pair.
  compareOnce(context, source, dest, [&] {
    diffs::compareProperty(context, ConfigKey::pathItem_summary, source, dest,
                           [](PathItem const& item) { return item.summary(); });
    diffs::compareProperty(context, ConfigKey::pathItem_description, source, dest,
                           [](PathItem const& item) { return item.description(); });
    // Operations in method order: added ones, removed ones, then those on both sides.
    auto const compareOperation = [&](std::string_view method, Operation const* old,
                                      Operation const* current) {
      // The scope is keyed by the method name, copied from the string_view into a std::string.
      auto const guard =
          context.enterScope(source, dest, ConfigKey::pathItem_operations, std::string(method));
      // For added or removed operations, one side is null. OperationDiff receives it as is.
      OperationDiff(this).process(old, current, context);
    };
    // Within each pass, output follows the order of operationMethods. A method is added when only
    // the destination has it.
    for (auto const& [method, name] : openapi::operationMethods) {
      Operation const* current = operationOf(dest, method);
      if (current != nullptr && operationOf(source, method) == nullptr)
        compareOperation(name, nullptr, current);
    }
    // A method is removed when only the source has it.
    for (auto const& [method, name] : openapi::operationMethods) {
      Operation const* old = operationOf(source, method);
      if (old != nullptr && operationOf(dest, method) == nullptr)
        compareOperation(name, old, nullptr);
    }
    // Only methods present on both sides reach this third pass.
    for (auto const& [method, name] : openapi::operationMethods) {
      Operation const* old = operationOf(source, method);
      Operation const* current = operationOf(dest, method);
      if (old != nullptr && current != nullptr) compareOperation(name, old, current);
    }
    {
      // The braces end the servers scope before the parameters scope opens, so the two never nest.
      auto const guard = context.enterScope(source, dest, ConfigKey::pathItem_servers);
      ServerListDiff(this).process(source, dest, context);
    }
    {
      auto const guard = context.enterScope(source, dest, ConfigKey::pathItem_parameters);
      // ParameterListDiff relies on this plain scope being open and adds its indexed scopes inside
      // it.
      ParameterListDiff(this).process(source, dest, context);
    }
    // The inherited pass runs last, after all children.
    NodeDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
