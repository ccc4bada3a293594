#pragma once

// "path-parameters-on-items": every placeholder of a path template must be declared as a path
// parameter on the path item itself (declarations on its operations do not count); otherwise "One
// or more path parameters are missing or not defined in path item" on the path item. Path items
// outside "paths" are not looked at. No options; nothing to fix.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class PathParametersOnItems final : public Rule {
 public:
  static constexpr char const* Id = "path-parameters-on-items";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::warning};
  explicit PathParametersOnItems(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
