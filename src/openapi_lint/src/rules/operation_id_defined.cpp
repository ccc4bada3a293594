/*
 * Visits every operation and reports each one without an operationId, or with an empty one, unless
 * that operation is silenced.
 */
#include "rules/operation_id_defined.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class OperationIdDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  OperationIdDefinedHandler(OperationIdDefined const& rule, Context& context)
      : rule_(rule), context_(context) {}

  // An absent id and an empty id both count as not defined.
  void handle(openapi::Operation const* operation) override {
    if (rule_.isDisabled(operation)) return;
    auto const& operationId = operation->operationId();
    if (!operationId || operationId->empty()) {
      rule_.addIssue(context_, "Operation ID is not defined", operation);
    }
  }

 private:
  // Held by reference, because the handler lives only while run is walking the nodes.
  OperationIdDefined const& rule_;
  Context& context_;
};

}  // namespace

void OperationIdDefined::run(Context& context) {
  OperationIdDefinedHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
