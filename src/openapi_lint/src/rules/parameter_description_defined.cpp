/*
 * Reports parameters whose description fails isValidDescription for the configured minimum length.
 * setOptions reads the minimum from the rule options. run then passes it into a handler that the
 * context calls for every parameter node.
 */
#include "rules/parameter_description_defined.h"

#include <fmt/core.h>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi_lint/context.h"
#include "rules/rule_options.h"
#include "utils.h"

namespace corvane::openapi_lint {

namespace {

class ParameterDescriptionDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  ParameterDescriptionDefinedHandler(ParameterDescriptionDefined const& rule, Context& context,
                                     number::Number const& minLength)
      : rule_(rule), context_(context), minLength_(minLength) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Parameter const* parameter) override {
    if (rule_.isDisabled(parameter)) return;
    if (!isValidDescription(parameter->description(), minLength_)) {
      rule_.addIssue(context_,
                     fmt::format("Parameter '{}' has no meaningful description", parameter->name()),
                     parameter);
    }
  }

 private:
  ParameterDescriptionDefined const& rule_;
  Context& context_;
  // Bound by reference to the rule's own minLength_, so the handler must not outlive the run call
  // that created it. setOptions must run before run for a configured value to apply.
  number::Number const& minLength_;
};

}  // namespace

void ParameterDescriptionDefined::setOptions(jv::JV const* options) {
  minLength_ = readMinDescriptionLength(options, Id);
}

void ParameterDescriptionDefined::run(Context& context) {
  ParameterDescriptionDefinedHandler handler(*this, context, minLength_);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
