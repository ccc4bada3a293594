#pragma once

// Compares two security requirement lists position by position up to the longer list, each pair
// (null past the end of a list) with SecurityRequirementDiff in the indexed scope
// (securityRequirement, position). The caller has entered openapi.security or operation.security.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class OpenAPI;
class Operation;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class SecurityRequirementListDiff final : public NodeDiff {
 public:
  explicit SecurityRequirementListDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~SecurityRequirementListDiff() override;

  void process(openapi::OpenAPI const* source, openapi::OpenAPI const* dest, Context& context);
  void process(openapi::Operation const* source, openapi::Operation const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
