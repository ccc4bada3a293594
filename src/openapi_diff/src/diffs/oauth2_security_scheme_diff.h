#pragma once

// Compares two oauth2 schemes: their flows in the scope securityScheme.flows.

#include "diffs/security_scheme_diff.h"

namespace corvane::openapi {
class OAuth2SecurityScheme;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class OAuth2SecuritySchemeDiff final : public SecuritySchemeDiff {
 public:
  explicit OAuth2SecuritySchemeDiff(NodeDiff* parent) : SecuritySchemeDiff(parent) {}
  ~OAuth2SecuritySchemeDiff() override;

  void process(openapi::OAuth2SecurityScheme const* source,
               openapi::OAuth2SecurityScheme const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
