#pragma once

// Compares two http schemes: securityScheme.scheme (by its registry spelling) and
// securityScheme.bearerFormat.

#include "diffs/security_scheme_diff.h"

namespace corvane::openapi {
class HTTPSecurityScheme;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class HTTPSecuritySchemeDiff final : public SecuritySchemeDiff {
 public:
  explicit HTTPSecuritySchemeDiff(NodeDiff* parent) : SecuritySchemeDiff(parent) {}
  ~HTTPSecuritySchemeDiff() override;

  void process(openapi::HTTPSecurityScheme const* source, openapi::HTTPSecurityScheme const* dest,
               Context& context);
};

}  // namespace corvane::openapi_diff
