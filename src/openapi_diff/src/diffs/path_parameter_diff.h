#pragma once

// Compares two path parameters: parameter.style, then the shared properties.

#include "diffs/parameter_diff.h"

namespace corvane::openapi {
class PathParameter;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class PathParameterDiff final : public ParameterDiff {
 public:
  explicit PathParameterDiff(NodeDiff* parent) : ParameterDiff(parent) {}
  ~PathParameterDiff() override;

  void process(openapi::PathParameter const* source, openapi::PathParameter const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
