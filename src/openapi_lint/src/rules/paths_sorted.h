#pragma once

// "paths-sorted": paths must be written in ascending byte order of their URLs; each path that
// does not sort after the one written just above it gets "Paths are not sorted: <url>" on its
// path item. The fix makes the writer put the paths in byte order; after it nothing is reported.
// Only the root's disable list silences it. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class PathsSorted final : public Rule {
 public:
  static constexpr char const* Id = "paths-sorted";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit PathsSorted(Severity severity) : Rule(Id, severity) {}
  bool autoFixable() const override { return true; }
  void run(Context& context) override;
  void autoFix(Context& context) override;
};

}  // namespace corvane::openapi_lint
