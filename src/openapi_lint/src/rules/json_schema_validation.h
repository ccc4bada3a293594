#pragma once

// "json-schema-validation": the source document must be valid against the OpenAPI schema of its
// version (3.0 for an "openapi" text beginning with "3.0", else 3.1). Each validation message is
// one issue, at the document root's position; "JSON schema validation failed" when validation
// fails without a message. The disabling extensions do not apply. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class JSONSchemaValidation final : public Rule {
 public:
  static constexpr char const* Id = "json-schema-validation";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit JSONSchemaValidation(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
