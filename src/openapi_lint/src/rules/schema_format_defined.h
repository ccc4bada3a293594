#pragma once

// "schema-format-defined": a schema whose only type is number needs the format float or double
// ("Schema with number type does not define proper format" otherwise), one whose only type is
// integer the format int32 or int64 ("Schema with integer type does not define proper format").
// Schemas with no type or with several types (integer and null, say) are not looked at.
// No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaFormatDefined final : public Rule {
 public:
  static constexpr char const* Id = "schema-format-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaFormatDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
