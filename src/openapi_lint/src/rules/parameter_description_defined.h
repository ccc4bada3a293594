#pragma once

// "parameter-description-defined": a parameter needs a meaningful description (isValidDescription)
// of at least `minLength` bytes; otherwise "Parameter '<name>' has no meaningful description" on
// the parameter (a shared one once). Options: the minimal length, a positive number (default 10).

#include "corvane/number/number.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class ParameterDescriptionDefined final : public Rule {
 public:
  static constexpr char const* Id = "parameter-description-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::warning};
  explicit ParameterDescriptionDefined(Severity severity) : Rule(Id, severity) {}
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  number::Number minLength_{10L};
};

}  // namespace corvane::openapi_lint
