#pragma once

// "schema-format-type-mismatch": a schema with a format must have the format's own type among its
// types (a custom format has the type its configuration gave it); otherwise "Schema type and
// format do not match". A format on a schema without any type is therefore reported. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class SchemaFormatTypeMismatch final : public Rule {
 public:
  static constexpr char const* Id = "schema-format-type-mismatch";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit SchemaFormatTypeMismatch(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
