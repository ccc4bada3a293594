#pragma once

// "standard-response-codes": every key of a responses object must be a three-digit status code
// from 100 to 599 or a class key 1XX to 5XX; any other key, "default" included, is reported as
// "Operation uses non-standard response code (<key>)" on its response. A shared response gets one
// issue per responses object that lists it. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class StandardResponseCodes final : public Rule {
 public:
  static constexpr char const* Id = "standard-response-codes";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit StandardResponseCodes(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
