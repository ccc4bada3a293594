#pragma once

// Compares two mutualTLS schemes: only what all schemes share.

#include "diffs/security_scheme_diff.h"

namespace corvane::openapi {
class MutualTLSSecurityScheme;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class MutualTLSSecuritySchemeDiff final : public SecuritySchemeDiff {
 public:
  explicit MutualTLSSecuritySchemeDiff(NodeDiff* parent) : SecuritySchemeDiff(parent) {}
  ~MutualTLSSecuritySchemeDiff() override;

  void process(openapi::MutualTLSSecurityScheme const* source,
               openapi::MutualTLSSecurityScheme const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
