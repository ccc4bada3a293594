#pragma once

// "openapi-json-schema-validation": kept so that configurations naming it load; it reports
// nothing (json-schema-validation does the validation). No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OpenAPIJSONSchemaValidation final : public Rule {
 public:
  static constexpr char const* Id = "openapi-json-schema-validation";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit OpenAPIJSONSchemaValidation(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
