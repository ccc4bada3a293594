#pragma once

// "schema-enum-naming": every string value of a schema's enum must already be in the naming
// convention (CONST_CASE by default): a value that toConvention changes is reported as "Schema
// enum value '<value>' is not in the '<convention>' convention", one issue per value, on the
// schema. Values of other kinds are skipped.
// Options: the convention word "camel", "const", "kebab", "pascal", "header" or "snake".

#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaEnumNaming final : public Rule {
 public:
  static constexpr char const* Id = "schema-enum-naming";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaEnumNaming(Severity severity) : Rule(Id, severity) {}
  // Throws RuleConfigurationError "Options must not be null", "Options must be a string" or
  // "Unknown naming convention: <word>"; the convention stays as it was on an error.
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  NamingConvention convention_ = NamingConvention::Const;
};

}  // namespace corvane::openapi_lint
