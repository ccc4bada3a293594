#pragma once

// "safe-markdown": a description (Markdown) must not carry script: a complete "<script ...>...
// </script>" element gives "Markdown contains <script> tag", a call "eval (...)" gives "Markdown
// contains eval() function", on the described node. Only the first "<script" and the first
// "eval" of a text are examined, case-sensitively. Summaries are not looked at. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SafeMarkdown final : public Rule {
 public:
  static constexpr char const* Id = "safe-markdown";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SafeMarkdown(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
