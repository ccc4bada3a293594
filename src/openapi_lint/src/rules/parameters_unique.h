#pragma once

// "parameters-unique": within one parameter list (of a path item or of an operation, each on its
// own) a name may appear once per location; each repeat gets "Duplicate parameter name '<name>'
// in location '<location>'" on the later parameter. Names compare exactly. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class ParametersUnique final : public Rule {
 public:
  static constexpr char const* Id = "parameters-unique";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit ParametersUnique(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
