#pragma once

// "server-urls": every top-level server URL must use "https://" (or be "http://localhost...") and
// hold no upper-case ASCII letter, server variables included. Each failing URL gives "Server URL
// is not lower case or uses http protocol" on its server. Only the root's disable list silences
// it. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class ServerURLs final : public Rule {
 public:
  static constexpr char const* Id = "server-urls";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit ServerURLs(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
