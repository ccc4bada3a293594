/*
 * Reports repeated parameters within one list. The context's visit hands the handler each path
 * item and each operation, and each passes its own parameter list to checkList. checkList starts a
 * fresh set per list, so a path item parameter repeated on one of its operations is never compared
 * against it.
 */
#include "rules/parameters_unique.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class ParametersUniqueHandler final : public openapi::NodeVisitHandler {
 public:
  ParametersUniqueHandler(ParametersUnique const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::PathItem const* pathItem) override {
    if (!rule_.isDisabled(pathItem)) checkList(pathItem->parameters());
  }

  void handle(openapi::Operation const* operation) override {
    if (!rule_.isDisabled(operation)) checkList(operation->parameters());
  }

 private:
  void checkList(std::vector<std::unique_ptr<openapi::Node>> const& parameters) {
    std::set<std::pair<openapi::Parameter::Location, std::string>> seen;
    for (auto const& entry : parameters) {
      auto const* const parameter = entry->resolveNodeAs<openapi::Parameter>();
      // Entries that do not resolve to a parameter are skipped and take no slot in the set.
      if (parameter == nullptr) continue;
      // emplace returns false for a (location, name) pair already seen, so the first occurrence
      // passes and each later copy is reported. For example, query "id", path "id", query "id"
      // yields one issue, on the third.
      if (seen.emplace(parameter->location(), parameter->name()).second) continue;
      rule_.addIssue(
          context_,
          fmt::format("Duplicate parameter name '{}' in location '{}'", parameter->name(),
                      openapi::parameterLocationToString(parameter->location())),
          parameter);
    }
  }

  ParametersUnique const& rule_;
  Context& context_;
};

}  // namespace

void ParametersUnique::run(Context& context) {
  ParametersUniqueHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
