#pragma once

// "paths-well-formed": a path URL must begin with "/", hold no repeated slash, not end with "/"
// (the root "/" itself is fine) and hold no upper-case ASCII letter outside its placeholders;
// otherwise "Path is not well-formed <url>" on the path item. A path item's disable list silences
// it for that item. The fix rewrites each such URL to that form, placeholder names untouched; a
// rewrite onto a URL that already exists is left out (and stays reported). No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class PathsWellFormed final : public Rule {
 public:
  static constexpr char const* Id = "paths-well-formed";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit PathsWellFormed(Severity severity) : Rule(Id, severity) {}
  bool autoFixable() const override { return true; }
  void run(Context& context) override;
  void autoFix(Context& context) override;
};

}  // namespace corvane::openapi_lint
