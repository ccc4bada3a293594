#pragma once

// Compares two encodings: contentType, headers (encoding.headers), style, explode,
// allowReserved.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Encoding;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class EncodingDiff final : public NodeDiff {
 public:
  explicit EncodingDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~EncodingDiff() override;

  void process(openapi::Encoding const* source, openapi::Encoding const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
