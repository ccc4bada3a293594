#pragma once

// "servers-defined": the document must list at least one top-level server; otherwise "No servers
// defined" on the document root. Servers of path items and operations do not count. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class ServersDefined final : public Rule {
 public:
  static constexpr char const* Id = "servers-defined";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit ServersDefined(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
