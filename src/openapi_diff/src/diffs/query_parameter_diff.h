#pragma once

// Compares two query parameters: required, allowEmptyValue, style, allowReserved, then the
// shared properties.

#include "diffs/parameter_diff.h"

namespace corvane::openapi {
class QueryParameter;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class QueryParameterDiff final : public ParameterDiff {
 public:
  explicit QueryParameterDiff(NodeDiff* parent) : ParameterDiff(parent) {}
  ~QueryParameterDiff() override;

  void process(openapi::QueryParameter const* source, openapi::QueryParameter const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
