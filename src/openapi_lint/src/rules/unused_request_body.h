#pragma once

// "unused-request-body": a GET, TRACE or HEAD operation that declares a request body (inline or by
// reference) is reported as "Unused request body" on the operation. Every path item counts: under
// paths, webhooks, callbacks and components. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class UnusedRequestBody final : public Rule {
 public:
  static constexpr char const* Id = "unused-request-body";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit UnusedRequestBody(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
