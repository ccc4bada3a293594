/*
 * Visits every operation and reports its "204" response when that response declares any media
 * type. The response checked, and the one carrying the issue, is whatever
 * responses->response("204") returns. Silencing is asked of that response and of the Responses
 * object, not of the operation.
 */
#include "rules/no_content_response_defined.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class NoContentResponseDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  NoContentResponseDefinedHandler(NoContentResponseDefined const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Operation const* operation) override {
    openapi::Responses const* const responses = operation->responses();
    // An operation without a Responses object has nothing to check.
    if (responses == nullptr) return;
    openapi::Response const* const response = responses->response("204");
    if (response == nullptr || rule_.isDisabled(response, responses)) return;
    // An empty media type map means no body, which is what a 204 response should have.
    if (response->mediaTypes().empty()) return;
    rule_.addIssue(context_, "204 response may not have a body defined", response);
  }

 private:
  NoContentResponseDefined const& rule_;
  Context& context_;
};

}  // namespace

void NoContentResponseDefined::run(Context& context) {
  NoContentResponseDefinedHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
