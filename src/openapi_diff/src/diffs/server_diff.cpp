/*
 * Compares two servers in a fixed order: the self change, then url and description, then the
 * variables matched by name through ServerVariableDiff, and finally the base node comparison.
 */
#include "diffs/server_diff.h"

#include "corvane/openapi/server.h"
#include "diffs/compare.h"
#include "diffs/server_variable_diff.h"

namespace corvane::openapi_diff {

using openapi::Server;
using openapi::ServerVariable;

ServerDiff::~ServerDiff() = default;

void ServerDiff::process(Server const* source, Server const* dest, Context& context) {
  context.emitSelf(source, dest);
  diffs::compareProperty(context, ConfigKey::server_url, source, dest,
                         [](Server const& server) { return server.url(); });
  diffs::compareProperty(context, ConfigKey::server_description, source, dest,
                         [](Server const& server) { return server.description(); });
  // ownedEntries adapts the variables map, so that each variable is compared in its own named
  // scope under server.variables.
  diffs::compareChildMapProperty<ServerVariable, ServerVariableDiff>(
      context, this, ConfigKey::server_variables, source, dest,
      [](Server const& server) { return diffs::ownedEntries<ServerVariable>(server.variables()); });
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
