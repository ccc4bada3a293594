#pragma once

// Compares two tags: name, description and their externalDocs (scope tag.externalDocs).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Tag;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class TagDiff final : public NodeDiff {
 public:
  explicit TagDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~TagDiff() override;

  void process(openapi::Tag const* source, openapi::Tag const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
