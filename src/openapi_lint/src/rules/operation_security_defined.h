#pragma once

// "operation-security-defined": without a top-level security requirement, every operation needs
// its own; otherwise "Security requirement is not defined" on the operation. A top-level
// requirement satisfies every operation. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OperationSecurityDefined final : public Rule {
 public:
  static constexpr char const* Id = "operation-security-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::warning};
  explicit OperationSecurityDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
