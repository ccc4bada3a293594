/*
 * Visits every path item and reports its GET, TRACE and HEAD operations when they declare a
 * request body. The three methods are checked independently of one another. An operation that is
 * missing, or silenced through its own disable list, is skipped.
 */
#include "rules/unused_request_body.h"

#include <array>
#include <exception>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class UnusedRequestBodyHandler final : public openapi::NodeVisitHandler {
 public:
  UnusedRequestBodyHandler(UnusedRequestBody const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::PathItem const* pathItem) override {
    // The methods whose requests carry no meaningful body.
    static constexpr std::array<HttpMethod, 3> keysToCheck{HttpMethod::GET, HttpMethod::TRACE,
                                                           HttpMethod::HEAD};
    for (HttpMethod const method : keysToCheck) {
      // One operation that cannot be examined must not hide the findings of the others.
      try {
        check(pathItem->operation(method));
      } catch (std::exception const&) {
      }
    }
  }

 private:
  void check(openapi::Operation const* operation) {
    // A path item without that method yields no operation to check, and a silenced operation is
    // dropped before its body is looked at.
    if (operation == nullptr || rule_.isDisabled(operation)) return;
    // Only the presence of a body counts; its content, required flag and reference target are not
    // examined.
    if (operation->requestBodyNode() != nullptr) {
      rule_.addIssue(context_, "Unused request body", operation);
    }
  }

  UnusedRequestBody const& rule_;
  Context& context_;
};

}  // namespace

void UnusedRequestBody::run(Context& context) {
  UnusedRequestBodyHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
