#pragma once

// Compares two header parameters: parameter.required, then the shared properties.

#include "diffs/parameter_diff.h"

namespace corvane::openapi {
class HeaderParameter;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class HeaderParameterDiff final : public ParameterDiff {
 public:
  explicit HeaderParameterDiff(NodeDiff* parent) : ParameterDiff(parent) {}
  ~HeaderParameterDiff() override;

  void process(openapi::HeaderParameter const* source, openapi::HeaderParameter const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
