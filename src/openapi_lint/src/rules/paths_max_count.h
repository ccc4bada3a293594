#pragma once

// "paths-max-count": a document may declare at most `maxCount` paths; more give "Too many paths
// found (<count>), maximum number is <maxCount>" on "paths". Options: the maximum, a positive
// number (default 8).

#include "corvane/number/number.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class PathsMaxCount final : public Rule {
 public:
  static constexpr char const* Id = "paths-max-count";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::warning};
  explicit PathsMaxCount(Severity severity) : Rule(Id, severity) {}
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  number::Number maxCount_{8L};
};

}  // namespace corvane::openapi_lint
