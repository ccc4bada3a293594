#pragma once

// "operation-id-defined": every operation (under paths, webhooks, callbacks and components alike)
// needs a non-empty operationId; the issue is on the operation. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OperationIdDefined final : public Rule {
 public:
  static constexpr char const* Id = "operation-id-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit OperationIdDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
