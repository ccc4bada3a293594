#pragma once

// Compares two status-code maps: each code in the named scope (responses, code). No self change.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Responses;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ResponsesDiff final : public NodeDiff {
 public:
  explicit ResponsesDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ResponsesDiff() override;

  void process(openapi::Responses const* source, openapi::Responses const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
