#pragma once

// Compares two example holders (the example/examples pair of a parameter, header or media type):
// the embedded value under the example key, in the scope the owner's comparer records into, and
// the named examples under the examples key (a plain scope with one named scope per example).
// No self change, no extensions: a holder is not a node.

#include "corvane/openapi_diff/config_key.h"
#include "diffs/node_diff.h"

namespace corvane::openapi {
class Examples;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ExamplesDiff final : public NodeDiff {
 public:
  ExamplesDiff(NodeDiff* parent, ConfigKey exampleKey, ConfigKey examplesKey)
      : NodeDiff(parent), exampleKey_(exampleKey), examplesKey_(examplesKey) {}
  ~ExamplesDiff() override;

  // A holder keeps no link to its owner, so the caller passes the owners along (null with a null
  // holder).
  void process(openapi::Node const* sourceOwner, openapi::Examples const* source,
               openapi::Node const* destOwner, openapi::Examples const* dest, Context& context);

 private:
  ConfigKey exampleKey_;
  ConfigKey examplesKey_;
};

}  // namespace corvane::openapi_diff
