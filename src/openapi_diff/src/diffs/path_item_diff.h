#pragma once

// Compares two path items: summary, description, operations by method (scope
// pathItem.operations), servers (pathItem.servers) and path-level parameters (pathItem.parameters).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class PathItem;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class PathItemDiff final : public NodeDiff {
 public:
  explicit PathItemDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~PathItemDiff() override;

  void process(openapi::PathItem const* source, openapi::PathItem const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
