#pragma once

// Compares two Paths objects: path items matched by exact template, in three passes (added,
// removed, kept), each in the named scope (paths, template).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Paths;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class PathsDiff final : public NodeDiff {
 public:
  explicit PathsDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~PathsDiff() override;

  void process(openapi::Paths const* source, openapi::Paths const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
