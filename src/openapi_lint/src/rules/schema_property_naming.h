#pragma once

// "schema-property-naming": every property name of a schema must already be in the naming
// convention (snake_case by default): a name that toConvention changes is reported as "Schema
// property '<name>' is not in the '<convention>' convention" on the schema holding the
// properties, so a disable list on the property's own schema does not silence it.
// Options: the convention word "camel", "const", "kebab", "pascal", "header" or "snake".

#include "corvane/foundation/naming_convention.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaPropertyNaming final : public Rule {
 public:
  static constexpr char const* Id = "schema-property-naming";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaPropertyNaming(Severity severity) : Rule(Id, severity) {}
  // Throws RuleConfigurationError "Options must not be null", "Options must be a string" or
  // "Unknown naming convention: <word>"; the convention stays as it was on an error.
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  NamingConvention convention_ = NamingConvention::Snake;
};

}  // namespace corvane::openapi_lint
