#pragma once

// Compares two Example objects: summary, description, value, externalValue.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Example;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ExampleDiff final : public NodeDiff {
 public:
  explicit ExampleDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ExampleDiff() override;

  void process(openapi::Example const* source, openapi::Example const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
