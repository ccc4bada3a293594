#pragma once

// "operation-tags-defined": an operation needs at least one tag the document declares at the top
// level; otherwise "Operation has no tags defined" on the operation. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OperationTagsDefined final : public Rule {
 public:
  static constexpr char const* Id = "operation-tags-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::warning};
  explicit OperationTagsDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
