#pragma once

// The properties all parameter locations share: name, in, description, deprecated, explode,
// examples, schema or content, extensions. No self change; each location comparer calls it last.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Parameter;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ParameterDiff : public NodeDiff {
 public:
  explicit ParameterDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~ParameterDiff() override;

  void process(openapi::Parameter const* source, openapi::Parameter const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
