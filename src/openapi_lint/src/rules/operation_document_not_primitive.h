#pragma once

// "operation-document-not-primitive": every media type of an operation's request body and responses
// needs a schema whose types include object or array; otherwise "Operation request or response
// body is not an object or array" on the media type. A schema without "type" fails. Silenced on
// the operation only. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OperationDocumentNotPrimitive final : public Rule {
 public:
  static constexpr char const* Id = "operation-document-not-primitive";
  static constexpr BuiltInSeverities Severities{Severity::warning, Severity::warning};
  explicit OperationDocumentNotPrimitive(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
