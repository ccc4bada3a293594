#pragma once

// "operation-id-unique": each operationId may be used once; every later operation with the same
// one, in walk order, gets "Operation ID is not unique <id>". Operations without an id are
// operation-id-defined's concern. A silenced operation still claims its id. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OperationIdUnique final : public Rule {
 public:
  static constexpr char const* Id = "operation-id-unique";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit OperationIdUnique(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
