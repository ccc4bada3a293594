/*
 * Reports operations whose path template has placeholders that neither the operation nor its path
 * item declares as path parameters. For each enabled operation, the handler finds the template
 * through the parent path item and collects its placeholder names. It then strikes out names
 * declared in either list; any name left over means a missing declaration.
 */
#include "rules/path_parameters_defined.h"

#include <optional>
#include <set>
#include <string>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi_lint/context.h"
#include "rules/path_urls.h"
#include "utils.h"

namespace corvane::openapi_lint {

namespace {

class PathParametersDefinedHandler final : public openapi::NodeVisitHandler {
 public:
  PathParametersDefinedHandler(PathParametersDefined const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Operation const* operation) override {
    if (rule_.isDisabled(operation)) return;
    openapi::Node const* const parent = operation->parent();
    // An operation whose parent is not a path item, or whose path item is not held by "paths", has
    // no template and is skipped.
    if (parent == nullptr || parent->nodeType() != openapi::NodeType::PathItem) return;
    auto const* const pathItem = static_cast<openapi::PathItem const*>(parent);
    std::optional<std::string> const pathTemplate = pathTemplateOf(pathItem);
    if (!pathTemplate) return;
    std::set<std::string> names;
    pathParameterNames(*pathTemplate, names);
    removePathParameters(operation->parameters(), names);
    removePathParameters(pathItem->parameters(), names);
    if (!names.empty()) {
      rule_.addIssue(context_, "One or more path parameters are missing", operation);
    }
  }

 private:
  PathParametersDefined const& rule_;
  Context& context_;
};

}  // namespace

void PathParametersDefined::run(Context& context) {
  PathParametersDefinedHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
