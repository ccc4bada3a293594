#pragma once

// Compares two media types: schema (mediaType.schema), examples, encodings (mediaType.encoding).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class MediaType;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class MediaTypeDiff final : public NodeDiff {
 public:
  explicit MediaTypeDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~MediaTypeDiff() override;

  void process(openapi::MediaType const* source, openapi::MediaType const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
