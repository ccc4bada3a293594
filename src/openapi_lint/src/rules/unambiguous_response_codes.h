#pragma once

// "unambiguous-response-codes": a class key such as 4XX next to a specific code of the same class
// (404) in one responses object is reported as "Operation response codes are ambiguous" on the
// response listed second in key order, which is the class key's, once per class. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class UnambiguousResponseCodes final : public Rule {
 public:
  static constexpr char const* Id = "unambiguous-response-codes";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit UnambiguousResponseCodes(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
