#pragma once

// "paths-max-depth": a path URL may have at most `maxDepth` segments (a leading slash, and a
// trailing one after a single segment, do not count); deeper ones give "Path URL is too much
// nested (<url>)" on the path item. Only the root's disable list silences it. Options: the
// maximum, a positive number (default 4).

#include "corvane/number/number.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class PathsMaxDepth final : public Rule {
 public:
  static constexpr char const* Id = "paths-max-depth";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::warning};
  explicit PathsMaxDepth(Severity severity) : Rule(Id, severity) {}
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  number::Number maxDepth_{4L};
};

}  // namespace corvane::openapi_lint
