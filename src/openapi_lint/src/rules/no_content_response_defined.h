#pragma once

// "no-content-response-defined": a "204" response of an operation must not declare content;
// otherwise "204 response may not have a body defined" on the response (the referenced one when
// "204" holds a reference). Silenced on the response or the Responses object. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class NoContentResponseDefined final : public Rule {
 public:
  static constexpr char const* Id = "no-content-response-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit NoContentResponseDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
