#pragma once

// "audience-defined": the Info object must carry "x-audience" with one of "internal-team",
// "internal-company", "partner" or "public" (exact case). Reports "API audience (x-audience) is
// missing" or "API audience (x-audience) has invalid value (<value>)" on the Info object; a value
// that is not a string is shown as JSON. Silenced on the Info object or the root. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class AudienceDefined final : public Rule {
 public:
  static constexpr char const* Id = "audience-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit AudienceDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
