#pragma once

// Compares two links: operationRef, operationId, parameters by name (link.parameters),
// requestBody, description and the server (link.server).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Link;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class LinkDiff final : public NodeDiff {
 public:
  explicit LinkDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~LinkDiff() override;

  void process(openapi::Link const* source, openapi::Link const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
