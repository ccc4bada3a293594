#pragma once

// Compares two headers: description, required, deprecated, explode, examples, schema or content.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Header;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class HeaderDiff final : public NodeDiff {
 public:
  explicit HeaderDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~HeaderDiff() override;

  void process(openapi::Header const* source, openapi::Header const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
