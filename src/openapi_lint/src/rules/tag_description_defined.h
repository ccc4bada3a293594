#pragma once

// "tag-description-defined": every tag of the top-level list needs a meaningful description
// (isValidDescription) of at least `minLength` bytes; otherwise "Tag '<name>' has no meaningful
// description defined" on the tag. Only the document root's disable list silences it.
// Options: the minimal length, a positive number (default 10).

#include "corvane/number/number.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class TagDescriptionDefined final : public Rule {
 public:
  static constexpr char const* Id = "tag-description-defined";
  static constexpr BuiltInSeverities Severities{Severity::warning, Severity::warning};
  explicit TagDescriptionDefined(Severity severity) : Rule(Id, severity) {}
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  number::Number minLength_{10L};
};

}  // namespace corvane::openapi_lint
