/*
 * Reports path items whose own parameter list leaves some placeholders of their template
 * undeclared. The context hands each path item to the handler, which reuses the path_urls helpers.
 * It calls pathTemplateOf for the URL, pathParameterNames for the placeholders and
 * removePathParameters for the item's own declarations only.
 */
#include "rules/path_parameters_on_items.h"

#include <optional>
#include <set>
#include <string>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi_lint/context.h"
#include "rules/path_urls.h"
#include "utils.h"

namespace corvane::openapi_lint {

namespace {

class PathParametersOnItemsHandler final : public openapi::NodeVisitHandler {
 public:
  PathParametersOnItemsHandler(PathParametersOnItems const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::PathItem const* pathItem) override {
    if (rule_.isDisabled(pathItem)) return;
    std::optional<std::string> const pathTemplate = pathTemplateOf(pathItem);
    if (!pathTemplate) return;
    std::set<std::string> names;
    pathParameterNames(*pathTemplate, names);
    // Only the item's list is consulted, so "/users/{id}" with "id" declared solely on its GET
    // operation is still reported.
    removePathParameters(pathItem->parameters(), names);
    if (!names.empty()) {
      rule_.addIssue(context_,
                     "One or more path parameters are missing or not defined in path item",
                     pathItem);
    }
  }

 private:
  PathParametersOnItems const& rule_;
  Context& context_;
};

}  // namespace

void PathParametersOnItems::run(Context& context) {
  PathParametersOnItemsHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
