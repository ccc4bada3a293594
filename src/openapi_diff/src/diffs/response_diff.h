#pragma once

// Compares two responses: description, headers, content and links, each map under its
// response.* key.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Response;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ResponseDiff final : public NodeDiff {
 public:
  explicit ResponseDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ResponseDiff() override;

  void process(openapi::Response const* source, openapi::Response const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
