#pragma once

// "schema-enum-types": every value of a non-empty enum must be of a kind the schema's types allow
// (null: null; boolean: boolean; an integral number: integer or number; another number: number;
// string: string; array: array; object: object). When any value is not, the one issue "Enum value
// type is not in the schema type" goes on the schema; an enum on a schema without type is
// therefore reported. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaEnumTypes final : public Rule {
 public:
  static constexpr char const* Id = "schema-enum-types";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaEnumTypes(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
