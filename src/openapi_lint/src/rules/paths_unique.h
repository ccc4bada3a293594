#pragma once

// "paths-unique": two path URLs must not denote the same route once placeholder names, repeated
// slashes and a trailing slash are disregarded (normalizeUrl); of such URLs the first in byte
// order passes and each later one gets "Duplicate path found" on its path item. Letter case
// counts. Only the root's disable list silences it. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class PathsUnique final : public Rule {
 public:
  static constexpr char const* Id = "paths-unique";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit PathsUnique(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
