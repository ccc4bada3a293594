#pragma once

// "schema-example-defined": a member of the rule sets that checks nothing yet. It can be enabled
// and configured like any rule, and reports nothing. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaExampleDefined final : public Rule {
 public:
  static constexpr char const* Id = "schema-example-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaExampleDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
