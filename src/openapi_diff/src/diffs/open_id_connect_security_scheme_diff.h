/*
 * Declares the final comparer for openIdConnect schemes, built on SecuritySchemeDiff.
 */
#pragma once

// Compares two openIdConnect schemes: securityScheme.openIdConnectUrl.

#include "diffs/security_scheme_diff.h"

namespace corvane::openapi {
class OpenIdConnectSecurityScheme;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class OpenIDConnectSecuritySchemeDiff final : public SecuritySchemeDiff {
 public:
  explicit OpenIDConnectSecuritySchemeDiff(NodeDiff* parent) : SecuritySchemeDiff(parent) {}
  ~OpenIDConnectSecuritySchemeDiff() override;

  // The parameters use the model's OpenIdConnectSecurityScheme spelling while the comparer class
  // is spelled OpenID. Both spellings must be kept as they stand.
  void process(openapi::OpenIdConnectSecurityScheme const* source,
               openapi::OpenIdConnectSecurityScheme const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
