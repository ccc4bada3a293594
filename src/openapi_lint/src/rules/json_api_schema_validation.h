#pragma once

// "json-api/schema-validation": a member of the json-api rule set that checks nothing yet. It can
// be enabled and configured like any rule, and reports nothing. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class JSONAPISchemaValidation final : public Rule {
 public:
  static constexpr char const* Id = "json-api/schema-validation";
  explicit JSONAPISchemaValidation(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
