#pragma once

// Compares two server variables: default, description, and the enum values as sets (one
// indexed scope per value added or removed under serverVariable.enum).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class ServerVariable;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ServerVariableDiff final : public NodeDiff {
 public:
  explicit ServerVariableDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ServerVariableDiff() override;

  void process(openapi::ServerVariable const* source, openapi::ServerVariable const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
