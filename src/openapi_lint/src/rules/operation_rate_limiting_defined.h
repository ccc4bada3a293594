#pragma once

// "operation-rate-limiting-defined": "429" and "503" responses need a "Retry-After" header
// ("Missing Retry-After header"); responses whose key begins with 2 or 4 need "RateLimit-Limit",
// "X-RateLimit-Limit" or "X-Rate-Limit-Limit" ("Missing rate limiting header"). Header names
// compare exactly. Issues are on the response, which can silence it, as can the operation or its
// Responses object (also for a shared response reached by reference). No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class OperationRateLimitingDefined final : public Rule {
 public:
  static constexpr char const* Id = "operation-rate-limiting-defined";
  static constexpr BuiltInSeverities Severities{Severity::warning, Severity::warning};
  explicit OperationRateLimitingDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
