#pragma once

// "info-defined": the Info object needs a summary and a description (neither absent nor empty) and
// a non-empty version; one issue per missing part, on the Info object. The title is not looked
// at. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class InfoDefined final : public Rule {
 public:
  static constexpr char const* Id = "info-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit InfoDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
