#pragma once

// "path-parameters-defined": every placeholder of an operation's path template must be declared
// as a path parameter, on the operation or on its path item; otherwise "One or more path
// parameters are missing" on the operation. Operations outside "paths" are not looked at. No
// options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class PathParametersDefined final : public Rule {
 public:
  static constexpr char const* Id = "path-parameters-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit PathParametersDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
