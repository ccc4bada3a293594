#pragma once

// "tags-unique": a tag of the top-level list whose name an earlier tag already has (exact bytes,
// case included) is reported as "Tag name is not unique (<name>)" on the later tag. Only the
// document root's disable list silences it. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class TagsUnique final : public Rule {
 public:
  static constexpr char const* Id = "tags-unique";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit TagsUnique(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
