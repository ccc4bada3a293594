#pragma once

// Compares two operations: tags, summary, description, externalDocs, operationId, parameters,
// request body, responses, callbacks, deprecated, security and servers, each list or child in
// a scope of its operation.* key.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Operation;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class OperationDiff final : public NodeDiff {
 public:
  explicit OperationDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~OperationDiff() override;

  void process(openapi::Operation const* source, openapi::Operation const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
