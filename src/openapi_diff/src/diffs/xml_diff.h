#pragma once

// Compares two XML objects: name, namespace, prefix, attribute, wrapped.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class XML;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class XMLDiff final : public NodeDiff {
 public:
  explicit XMLDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~XMLDiff() override;

  void process(openapi::XML const* source, openapi::XML const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
