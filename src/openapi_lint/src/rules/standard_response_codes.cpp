/*
 * Reports every key of a responses object that is neither a specific nor a generic status code.
 * run drives a Responses-only handler through Context::visitNodes. The disable check is on the
 * responses object, while the issue is placed on the response the key leads to.
 */
#include "rules/standard_response_codes.h"

#include <fmt/core.h>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi_lint/context.h"
#include "rules/response_code_text.h"

namespace corvane::openapi_lint {

namespace {

class StandardResponseCodesHandler final : public openapi::NodeVisitHandler {
 public:
  StandardResponseCodesHandler(StandardResponseCodes const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Responses const* responses) override {
    if (rule_.isDisabled(responses)) return;
    for (auto const& [key, node] : responses->responses()) {
      if (isSpecificResponseCode(key) || isGenericResponseCode(key)) continue;
      // The node is resolved first, so the issue lands on the resolved response rather than on the
      // entry that points to it.
      rule_.addIssue(context_, fmt::format("Operation uses non-standard response code ({})", key),
                     node->resolveNode());
    }
  }

 private:
  StandardResponseCodes const& rule_;
  Context& context_;
};

}  // namespace

void StandardResponseCodes::run(Context& context) {
  StandardResponseCodesHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
