#pragma once

// "schema-no-additional-properties": an object schema must state additionalProperties (false,
// true or a schema all pass); when it is absent, or a reference under it leads nowhere, the issue
// is "Object schema does not disable additional properties". Schemas without the object type are
// not looked at. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaNoAdditionalProperties final : public Rule {
 public:
  static constexpr char const* Id = "schema-no-additional-properties";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaNoAdditionalProperties(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
