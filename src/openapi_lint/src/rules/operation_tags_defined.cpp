/*
 * Reports each operation that carries no declared tag. The context visits every node with the
 * handler, which checks only enabled operations and looks only at declaredTags. An operation that
 * lists only undeclared names is therefore still reported.
 */
#include "rules/operation_tags_defined.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class OperationTagsDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  OperationTagsDefinedHandler(OperationTagsDefined const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Operation const* operation) override {
    if (rule_.isDisabled(operation)) return;
    // Names the document does not declare are kept only for rewriting: they do not count.
    if (operation->declaredTags().empty()) {
      // One issue per operation, however many undeclared names it lists.
      rule_.addIssue(context_, "Operation has no tags defined", operation);
    }
  }

 private:
  OperationTagsDefined const& rule_;
  Context& context_;
};

}  // namespace

void OperationTagsDefined::run(Context& context) {
  OperationTagsDefinedHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
