#pragma once

// Compares two request bodies: description, content by media type (requestBody.content),
// required.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class RequestBody;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class RequestBodyDiff final : public NodeDiff {
 public:
  explicit RequestBodyDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~RequestBodyDiff() override;

  void process(openapi::RequestBody const* source, openapi::RequestBody const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
