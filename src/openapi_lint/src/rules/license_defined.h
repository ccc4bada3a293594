#pragma once

// "license-defined": the Info object needs a licence ("License object is missing", on the Info
// object) with a name ("License name is empty") and a URL or an SPDX identifier ("Both the
// license URL and identifier are missing or empty"); an identifier that is given must be on the
// SPDX list, case included ("License identifier is not a valid SPDX identifier"). The licence
// issues are on the licence; the URL's form is not checked. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class LicenseDefined final : public Rule {
 public:
  static constexpr char const* Id = "license-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit LicenseDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
