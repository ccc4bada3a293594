#pragma once

// Compares two cookie parameters: parameter.required, then the shared properties.

#include "diffs/parameter_diff.h"

namespace corvane::openapi {
class CookieParameter;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class CookieParameterDiff final : public ParameterDiff {
 public:
  explicit CookieParameterDiff(NodeDiff* parent) : ParameterDiff(parent) {}
  ~CookieParameterDiff() override;

  void process(openapi::CookieParameter const* source, openapi::CookieParameter const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
