/*
 * Matches the servers of two lists by exact url and compares each pair with ServerDiff, for
 * documents, path items and operations alike. compareServers reads both lists through serversOf,
 * so a null holder has no servers. It runs three passes in a fixed order: new urls missing from
 * the old list, then old urls missing from the new list, then urls present on both sides. Added
 * and removed servers are therefore recorded before kept ones.
 */
#include "diffs/server_list_diff.h"

#include <memory>
#include <vector>

#include "context.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/server.h"
#include "diffs/server_diff.h"

namespace corvane::openapi_diff {

using openapi::Server;
using Servers = std::vector<std::unique_ptr<Server>>;

namespace {

// The first server with exactly this url.
Server const* findServer(Servers const* servers, std::string const& url) {
  // A null list finds nothing, so every server on the other side counts as added or removed.
  if (servers == nullptr) return nullptr;
  // Only the first match is returned. Two new servers with the same url are both paired with the
  // first old server of that url.
  for (auto const& server : *servers)
    if (server->url() == url) return server.get();
  return nullptr;
}

template <typename Holder>
Servers const* serversOf(Holder const* holder) {
  return holder != nullptr ? &holder->servers() : nullptr;
}

template <typename Holder>
void compareServers(NodeDiff* parent, Holder const* source, Holder const* dest, ConfigKey key,
                    Context& context) {
  Servers const* oldServers = serversOf(source);
  Servers const* newServers = serversOf(dest);
  auto const compare = [&](std::size_t index, Server const* old, Server const* current) {
    // The index is the position in whichever list the pass walks. Example: old [a,b] and new [b,c]
    // give c added at 1, a removed at 0, and b kept at 0.
    auto const guard = context.enterScope(source, dest, key, index);
    ServerDiff(parent).process(old, current, context);
  };
  if (newServers != nullptr)
    for (std::size_t i = 0; i < newServers->size(); ++i)
      if (findServer(oldServers, (*newServers)[i]->url()) == nullptr)
        compare(i, nullptr, (*newServers)[i].get());
  if (oldServers != nullptr)
    for (std::size_t i = 0; i < oldServers->size(); ++i)
      if (findServer(newServers, (*oldServers)[i]->url()) == nullptr)
        compare(i, (*oldServers)[i].get(), nullptr);
  if (newServers != nullptr)
    for (std::size_t i = 0; i < newServers->size(); ++i)
      if (Server const* old = findServer(oldServers, (*newServers)[i]->url()); old != nullptr)
        compare(i, old, (*newServers)[i].get());
}

}  // namespace

ServerListDiff::~ServerListDiff() = default;

void ServerListDiff::process(openapi::OpenAPI const* source, openapi::OpenAPI const* dest,
                             Context& context) {
  compareServers(this, source, dest, ConfigKey::openapi_servers, context);
}

void ServerListDiff::process(openapi::PathItem const* source, openapi::PathItem const* dest,
                             Context& context) {
  compareServers(this, source, dest, ConfigKey::pathItem_servers, context);
}

void ServerListDiff::process(openapi::Operation const* source, openapi::Operation const* dest,
                             Context& context) {
  compareServers(this, source, dest, ConfigKey::operation_servers, context);
}

}  // namespace corvane::openapi_diff
