#pragma once

// "json-api/resource-type-unique": a member of the json-api rule set that checks nothing yet. It
// can be enabled and configured like any rule, and reports nothing. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class ResourceTypeUnique final : public Rule {
 public:
  static constexpr char const* Id = "json-api/resource-type-unique";
  explicit ResourceTypeUnique(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
