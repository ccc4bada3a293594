#pragma once

// "schema-enum-no-duplicates": an enum value equal (deep equality: 1 and 1.0 are equal, 1 and "1"
// are not) to an earlier value of the same list is reported as "Duplicate enum value", once per
// repeated occurrence, on the schema. The fix removes the repeated occurrences and keeps the first
// of each value in its place. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaEnumNoDuplicates final : public Rule {
 public:
  static constexpr char const* Id = "schema-enum-no-duplicates";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaEnumNoDuplicates(Severity severity) : Rule(Id, severity) {}
  bool autoFixable() const override { return true; }
  void run(Context& context) override;
  void autoFix(Context& context) override;
};

}  // namespace corvane::openapi_lint
