#pragma once

// Compares the server lists of two documents, path items or operations, servers matched by exact
// url: added ones (index in the new list), removed ones (index in the old list), then kept ones
// (index in the new list), each with ServerDiff in an indexed scope of the list's key. A null
// holder has no servers. The caller has entered the plain scope of the list's key.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class OpenAPI;
class Operation;
class PathItem;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ServerListDiff final : public NodeDiff {
 public:
  explicit ServerListDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ServerListDiff() override;

  void process(openapi::OpenAPI const* source, openapi::OpenAPI const* dest, Context& context);
  void process(openapi::PathItem const* source, openapi::PathItem const* dest, Context& context);
  void process(openapi::Operation const* source, openapi::Operation const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
