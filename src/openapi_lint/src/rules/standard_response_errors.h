#pragma once

// "standard-response-errors": every error response (a key beginning with 4 or 5) must offer
// "application/problem+json" ("Response must use Problem JSON format" otherwise); when that media
// type has a schema, it must be an object schema whose properties type (string, format uri),
// title (string), status (integer), detail (string) and instance (string, format uri) each have
// exactly that one type ("Response must use correct Problem JSON schema" otherwise). One issue at
// most per response, on the response.
// Options: the convention, "problem-json" (the default) or "json-api". The json-api convention is
// accepted but defines no check yet, so its error responses pass.

#include <cstdint>

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class StandardResponseErrors final : public Rule {
 public:
  static constexpr char const* Id = "standard-response-errors";
  static constexpr BuiltInSeverities Severities{Severity::warning, Severity::warning};
  enum Convention : std::int32_t { problemJson = 0, jsonApi = 1 };

  explicit StandardResponseErrors(Severity severity) : Rule(Id, severity) {}
  // Throws RuleConfigurationError: "Options cannot be null" (no value), "Options must be a string"
  // (any other kind, JSON null included), "Unknown convention: <text>".
  void setOptions(jv::JV const* options) override;
  void run(Context& context) override;

 private:
  Convention convention_ = problemJson;
};

}  // namespace corvane::openapi_lint
