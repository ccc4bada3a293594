/*
 * Reports operations that have no security requirements of their own, unless the document root has
 * some. run builds a handler over the rule and the context and lets the context visit every node.
 * The handler records from the root whether global security exists, then checks that flag for each
 * operation that follows.
 */
#include "rules/operation_security_defined.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class OperationSecurityDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  OperationSecurityDefinedHandler(OperationSecurityDefined const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  // The root is handed over before any operation.
  void handle(openapi::OpenAPI const* document) override {
    // Set once from the root; a non-empty top-level list silences the whole rule for every later
    // operation.
    globalSecurity_ = !document->securityRequirements().empty();
  }

  void handle(openapi::Operation const* operation) override {
    if (globalSecurity_ || rule_.isDisabled(operation)) return;
    if (operation->securityRequirements().empty()) {
      rule_.addIssue(context_, "Security requirement is not defined", operation);
    }
  }

 private:
  OperationSecurityDefined const& rule_;
  Context& context_;
  bool globalSecurity_ = false;
};

}  // namespace

void OperationSecurityDefined::run(Context& context) {
  OperationSecurityDefinedHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
