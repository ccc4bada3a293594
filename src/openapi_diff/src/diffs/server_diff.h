#pragma once

// Compares two servers: url, description and the variables matched by name (scope
// server.variables, one named scope per variable).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Server;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ServerDiff final : public NodeDiff {
 public:
  explicit ServerDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ServerDiff() override;

  void process(openapi::Server const* source, openapi::Server const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
