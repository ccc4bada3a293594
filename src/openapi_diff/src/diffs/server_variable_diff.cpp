/*
 * Compares two server variables: the self change, then default and description, then the enum
 * values as sets, then the base node comparison. An added value is scoped by its position in the
 * new list, a removed value by its position in the old list, and both sit inside a plain scope of
 * serverVariable.enum.
 */
#include "diffs/server_variable_diff.h"

#include "corvane/openapi/server.h"
#include "diffs/compare.h"

namespace corvane::openapi_diff {

using openapi::ServerVariable;

ServerVariableDiff::~ServerVariableDiff() = default;

void ServerVariableDiff::process(ServerVariable const* source, ServerVariable const* dest,
                                 Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::serverVariable_default, source, dest,
                         [](ServerVariable const& variable) { return variable.defaultValue(); });
  diffs::compareProperty(context, ConfigKey::serverVariable_description, source, dest,
                         [](ServerVariable const& variable) { return variable.description(); });
  {
    // The values form a set: a value that only moves records nothing.
    constexpr ConfigKey key = ConfigKey::serverVariable_enum;
    // The braces end this plain scope before the base comparison runs.
    auto const guard = context.enterScope(source, dest, key);
    if (dest != nullptr) {
      auto const& values = dest->enumValues();
      for (std::size_t i = 0; i < values.size(); ++i) {
        // The test is membership, not position. Example: old [a,b] and new [b,a] record nothing;
        // old [a,b] and new [a,c] record c added at index 1 and b removed at index 1.
        if (source != nullptr && source->hasEnum(values[i])) continue;
        auto const item = context.enterScope(source, dest, key, i);
        context.maybeEmitPropertyAdd(key, dest, values[i]);
      }
    }
    if (source != nullptr) {
      auto const& values = source->enumValues();
      for (std::size_t i = 0; i < values.size(); ++i) {
        if (dest != nullptr && dest->hasEnum(values[i])) continue;
        auto const item = context.enterScope(source, dest, key, i);
        // A removal is passed the source, since the value exists only there.
        context.maybeEmitPropertyRemove(key, source, values[i]);
      }
    }
  }
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
