#pragma once

// Compares the own parameters of two path items (key pathItem.parameters) or two operations
// (operation.parameters), matched by name and location: added ones (required first, index in the
// new list), removed ones (index in the old list), then kept ones (index in the new list), each in
// an indexed scope and handed to the comparer of its location. No self change, no extensions;
// the caller has entered the plain scope of the key.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Operation;
class Parameter;
class PathItem;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ParameterListDiff final : public NodeDiff {
 public:
  explicit ParameterListDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ParameterListDiff() override;

  void process(openapi::PathItem const* source, openapi::PathItem const* dest, Context& context);
  void process(openapi::Operation const* source, openapi::Operation const* dest, Context& context);
};

// Hands the pair to the comparer of the destination's location (the source's when the
// destination is null), built with `parent`.
void processParam(openapi::Parameter const* source, openapi::Parameter const* dest,
                  NodeDiff* parent, Context& context);

}  // namespace corvane::openapi_diff
