#pragma once

// "schema-datetime-suffix": an inline property schema of an object schema whose format is date,
// date-time or time must sit under a name ending with `suffix`; otherwise "Property name <name>
// should end with <suffix>" on the property's schema. Properties that are references to shared
// schemas, additionalProperties, patternProperties and array items are not property values of
// their own object, so they are not looked at.
// Options: the suffix, a non-empty string (default "_at").

#include <string>

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaDatetimeSuffix final : public Rule {
 public:
  static constexpr char const* Id = "schema-datetime-suffix";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaDatetimeSuffix(Severity severity) : Rule(Id, severity) {}
  // Throws RuleConfigurationError "Options must not be null", "Options must be a string" or
  // "Options must not be empty"; the suffix stays as it was on an error.
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

  std::string const& suffix() const { return suffix_; }

 private:
  std::string suffix_ = "_at";
};

}  // namespace corvane::openapi_lint
