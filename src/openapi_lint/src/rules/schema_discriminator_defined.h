#pragma once

// "schema-discriminator-defined": a schema with a non-empty oneOf list needs a discriminator;
// otherwise "Schema with oneOf clause does not have a discriminator". anyOf and allOf play no
// part. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaDiscriminatorDefined final : public Rule {
 public:
  static constexpr char const* Id = "schema-discriminator-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaDiscriminatorDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
