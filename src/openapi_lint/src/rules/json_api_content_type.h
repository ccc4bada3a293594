#pragma once

// "json-api/content-type": every response and every request body (shared ones in components
// included) must offer exactly the content type "application/vnd.api+json"; other content types
// beside it are allowed. Otherwise "Response media type is not application/vnd.api+json" or
// "Request body media type is not application/vnd.api+json" on the node. No options.

#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

class JSONAPIContentType final : public Rule {
 public:
  static constexpr char const* Id = "json-api/content-type";
  explicit JSONAPIContentType(Severity severity) : Rule(Id, severity) {}
  void run(Context& context) override;
};

}  // namespace corvane::openapi_lint
