#pragma once

// "standard-media-types": every content type of a response, a request body, and a parameter or
// header in content form must be a well-known media type (isValidMediaType: a listed type and a
// listed subtype, case-sensitive, parameters after ";" not looked at). Each other one is reported
// as "Non-standard media type is used (<media type>)" on its owner. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class StandardMediaTypes final : public Rule {
 public:
  static constexpr char const* Id = "standard-media-types";
  static constexpr BuiltInSeverities Severities{Severity::error, Severity::error};
  explicit StandardMediaTypes(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
