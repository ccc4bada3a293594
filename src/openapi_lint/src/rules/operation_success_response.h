#pragma once

// "operation-success-response": an operation needs a response whose key begins with 2 or 3, or
// "default"; otherwise "Operation must have at least one success response" on the operation.
// No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OperationSuccessResponse final : public Rule {
 public:
  static constexpr char const* Id = "operation-success-response";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit OperationSuccessResponse(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
