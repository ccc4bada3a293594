/*
 * Compares two links inside a compareOnce callback: operationRef and operationId, the parameter
 * map name by name, requestBody and description, the server in its own scope, then the extensions.
 */
#include "diffs/link_diff.h"

#include "corvane/jv/jv.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/server.h"
#include "diffs/compare.h"
#include "diffs/server_diff.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::Link;

LinkDiff::~LinkDiff() = default;

void LinkDiff::process(Link const* source, Link const* dest, Context& context) {
  compareOnce(context, source, dest, [&] {
    diffs::compareProperty(context, ConfigKey::link_operationRef, source, dest,
                           [](Link const& link) { return link.operationRef(); });
    diffs::compareProperty(context, ConfigKey::link_operationId, source, dest,
                           [](Link const& link) { return link.operationId(); });
    {
      // Parameters are values; only those that differ enter a named scope.
      constexpr ConfigKey key = ConfigKey::link_parameters;
      auto const outer = context.enterScope(source, dest, key);
      // First pass, additions: each dest parameter whose name the source lacks, or every dest
      // parameter when source is null. For example, source {a: 1, b: 2} and dest {b: 3, c: 4} add
      // c here, remove a in the second pass and modify b from 2 to 3 in the third.
      if (dest != nullptr) {
        for (auto const& [name, value] : dest->parameters()) {
          if (source != nullptr && source->parameter(name) != nullptr) continue;
          auto const guard = context.enterScope(source, dest, key, name);
          context.maybeEmitPropertyAdd(key, dest, value.get());
        }
      }
      // Second pass, removals: source names absent from dest, or all of them when dest is null.
      if (source != nullptr) {
        for (auto const& [name, value] : source->parameters()) {
          if (dest != nullptr && dest->parameter(name) != nullptr) continue;
          auto const guard = context.enterScope(source, dest, key, name);
          context.maybeEmitPropertyRemove(key, source, value.get());
        }
      }
      // Third pass, modifications: names present on both sides whose values are not equal by
      // equal(). Names missing from source were already reported as additions.
      if (source != nullptr && dest != nullptr) {
        for (auto const& [name, value] : dest->parameters()) {
          jv::JV const* old = source->parameter(name);
          if (old == nullptr || old->equal(value.get())) continue;
          auto const guard = context.enterScope(source, dest, key, name);
          context.maybeEmitPropertyModify(key, dest, old, value.get());
        }
      }
    }
    diffs::compareProperty(context, ConfigKey::link_requestBody, source, dest,
                           [](Link const& link) { return link.requestBody(); });
    diffs::compareProperty(context, ConfigKey::link_description, source, dest,
                           [](Link const& link) { return link.description(); });
    {
      // The server pointers are null-guarded because ServerDiff takes them directly.
      auto const guard = context.enterScope(source, dest, ConfigKey::link_server);
      ServerDiff(this).process(source != nullptr ? source->server() : nullptr,
                               dest != nullptr ? dest->server() : nullptr, context);
    }
    NodeDiff::process(source, dest, context);
  });
}

}  // namespace corvane::openapi_diff
