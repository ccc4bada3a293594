/*
 * Declares the comparer for apiKey security schemes, built on SecuritySchemeDiff and made under a
 * parent comparer.
 */
#pragma once

// Compares two apiKey schemes: securityScheme.name and securityScheme.in.

#include "diffs/security_scheme_diff.h"

namespace corvane::openapi {
class ApiKeySecurityScheme;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class ApiKeySecuritySchemeDiff final : public SecuritySchemeDiff {
 public:
  explicit ApiKeySecuritySchemeDiff(NodeDiff* parent) : SecuritySchemeDiff(parent) {}
  ~ApiKeySecuritySchemeDiff() override;

  // Either side may be null for an added or removed scheme, and the caller must already have a
  // scope open.
  void process(openapi::ApiKeySecurityScheme const* source,
               openapi::ApiKeySecurityScheme const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
