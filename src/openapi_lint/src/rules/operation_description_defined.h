#pragma once

// "operation-description-defined": an operation needs a meaningful description (isValidDescription)
// of at least `minLength` bytes; otherwise "Operation has no meaningful description" on the
// operation. Options: the minimal length, a positive number (default 10).

#include "corvane/number/number.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OperationDescriptionDefined final : public Rule {
 public:
  static constexpr char const* Id = "operation-description-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit OperationDescriptionDefined(Severity severity) : Rule(Id, severity) {}
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  number::Number minLength_{10L};
};

}  // namespace corvane::openapi_lint
