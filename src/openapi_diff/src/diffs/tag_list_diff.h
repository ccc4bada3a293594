#pragma once

// Compares the tag lists of two documents or two operations, tags matched by name: added ones
// (index in the new list), removed ones (index in the old list), then kept ones, each with TagDiff
// in an indexed scope of the list's key. A null holder has no tags. The caller has entered the
// plain scope openapi.tags or operation.tags.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class OpenAPI;
class Operation;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class TagListDiff final : public NodeDiff {
 public:
  explicit TagListDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~TagListDiff() override;

  void process(openapi::OpenAPI const* source, openapi::OpenAPI const* dest, Context& context);
  void process(openapi::Operation const* source, openapi::Operation const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
