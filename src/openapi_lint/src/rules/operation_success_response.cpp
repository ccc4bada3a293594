/*
 * Flags each operation whose responses include no success-like key. The context's visit hands
 * every operation to the handler. The handler skips disabled operations before asking
 * hasSuccessResponse, which scans the keys of the response map.
 */
#include "rules/operation_success_response.h"

#include <algorithm>

#include "corvane/foundation/strings.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

// A missing responses object counts as having no success. Keys match by prefix, so "200", "302",
// "2XX" and "3XX" all qualify, as does the exact key "default"; "404" and "1XX" do not.
bool hasSuccessResponse(openapi::Responses const* responses) {
  if (responses == nullptr) return false;
  auto const& items = responses->responses();
  return std::any_of(items.begin(), items.end(), [](auto const& entry) {
    std::string const& key = entry.first;
    return startsWith(key, "2") || startsWith(key, "3") || key == "default";
  });
}

class OperationSuccessResponseHandler final : public openapi::NodeVisitHandler {
 public:
  OperationSuccessResponseHandler(OperationSuccessResponse const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Operation const* operation) override {
    if (rule_.isDisabled(operation)) return;
    if (!hasSuccessResponse(operation->responses())) {
      rule_.addIssue(context_, "Operation must have at least one success response", operation);
    }
  }

 private:
  OperationSuccessResponse const& rule_;
  Context& context_;
};

}  // namespace

void OperationSuccessResponse::run(Context& context) {
  OperationSuccessResponseHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
