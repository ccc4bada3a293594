#pragma once

// "tags-sorted": the top-level tags must be listed in ascending byte order of their names; each
// tag whose name sorts before its predecessor's is reported ("Tags are not sorted: <name>"), except
// after a tag with an empty name. Equal neighbours are tags-unique's concern. The fix sorts the
// list. Only the document root's disable list silences it. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class TagsSorted final : public Rule {
 public:
  static constexpr char const* Id = "tags-sorted";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit TagsSorted(Severity severity) : Rule(Id, severity) {}
  bool autoFixable() const override { return true; }
  void run(Context& context) override;
  void autoFix(Context& context) override;
};

}  // namespace corvane::openapi_lint
