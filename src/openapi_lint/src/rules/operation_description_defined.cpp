/*
 * Reads an optional minimum description length and reports each operation that is not silenced and
 * whose description fails isValidDescription for that length. setOptions stores the length on the
 * rule, and run hands a reference to it to a handler that lives only for one visitNodes walk.
 */
#include "rules/operation_description_defined.h"

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi_lint/context.h"
#include "rules/rule_options.h"
#include "utils.h"

namespace corvane::openapi_lint {

namespace {

class OperationDescriptionDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  OperationDescriptionDefinedHandler(OperationDescriptionDefined const& rule, Context& context,
                                     number::Number const& minLength)
      : rule_(rule), context_(context), minLength_(minLength) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Operation const* operation) override {
    if (rule_.isDisabled(operation)) return;
    if (!isValidDescription(operation->description(), minLength_)) {
      rule_.addIssue(context_, "Operation has no meaningful description", operation);
    }
  }

 private:
  OperationDescriptionDefined const& rule_;
  Context& context_;
  // A reference to the rule's own member, which stays valid because the handler never outlives
  // run.
  number::Number const& minLength_;
};

}  // namespace

void OperationDescriptionDefined::setOptions(jv::JV const* options) {
  // Replaces the default of 10 with the value readMinDescriptionLength returns for these options.
  minLength_ = readMinDescriptionLength(options, Id);
}

void OperationDescriptionDefined::run(Context& context) {
  OperationDescriptionDefinedHandler handler(*this, context, minLength_);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
