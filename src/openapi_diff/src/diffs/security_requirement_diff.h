#pragma once

// Compares two security requirements: schemes listed on one side only, and schemes whose
// OAuth scopes differ, each as one securityRequirement property change in a scope of its own.

#include "diffs/node_diff.h"

namespace corvane::openapi {
class SecurityRequirement;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class SecurityRequirementDiff final : public NodeDiff {
 public:
  explicit SecurityRequirementDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~SecurityRequirementDiff() override;

  void process(openapi::SecurityRequirement const* source, openapi::SecurityRequirement const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
