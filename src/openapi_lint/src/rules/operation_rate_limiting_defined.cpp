#include "rules/operation_rate_limiting_defined.h"

#include <string>

#include "corvane/foundation/strings.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

bool hasHeader(openapi::Response const* response, char const* name) {
  return response->headers().count(name) != 0;
}

bool hasRateLimitHeader(openapi::Response const* response) {
  return hasHeader(response, "RateLimit-Limit") || hasHeader(response, "X-RateLimit-Limit") ||
         hasHeader(response, "X-Rate-Limit-Limit");
}

class OperationRateLimitingDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  OperationRateLimitingDefinedHandler(OperationRateLimitingDefined const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Responses const* responses) override {
    // A shared response's own ancestors are the components, not this operation: a marker on the
    // operation or its Responses object must be asked for here.
    if (rule_.isDisabled(responses)) return;
    for (auto const& [key, node] : responses->responses()) {
      auto const* const response = node->resolveNodeAs<openapi::Response>();
      if (response == nullptr || rule_.isDisabled(response)) continue;
      if ((key == "429" || key == "503") && !hasHeader(response, "Retry-After")) {
        rule_.addIssue(context_, "Missing Retry-After header", response);
      }
      // Range keys such as 2XX count by their first character too.
      if ((startsWith(key, "2") || startsWith(key, "4")) && !hasRateLimitHeader(response)) {
        rule_.addIssue(context_, "Missing rate limiting header", response);
      }
    }
  }

 private:
  OperationRateLimitingDefined const& rule_;
  Context& context_;
};

}  // namespace

void OperationRateLimitingDefined::run(Context& context) {
  OperationRateLimitingDefinedHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
