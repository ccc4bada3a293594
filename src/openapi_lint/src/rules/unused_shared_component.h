#pragma once

// "unused-shared-component": an object listed directly under "components" (schema, response,
// parameter, example, request body, header, security scheme, link, callback, path item) that no
// "$ref" of the document leads to is reported as "Unused shared component" on that object. A
// reference from anywhere counts, also from an unused component or from the component itself; a
// security scheme also counts as used when a security requirement that is not silenced names it.
// Issues come in document order. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class UnusedSharedComponent final : public Rule {
 public:
  static constexpr char const* Id = "unused-shared-component";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit UnusedSharedComponent(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
