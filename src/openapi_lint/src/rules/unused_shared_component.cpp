/*
 * Finds the objects placed directly under components that nothing uses. One walk over the document
 * records each such object of ten kinds, in walk order. The same walk collects the scheme names
 * listed by unsilenced security requirements. reportUnused must come after visitNodes, because a
 * scheme counts as used through those names and every other component through its own list of
 * references.
 */
#include "rules/unused_shared_component.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/security_scheme.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class UnusedSharedComponentHandler final : public openapi::NodeVisitHandler {
 public:
  UnusedSharedComponentHandler(UnusedSharedComponent const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  // Every kind goes through the same filter; only the node's parent decides whether it is a shared
  // component.
  void handle(openapi::PathItem const* node) override { noteComponent(node); }
  void handle(openapi::Schema const* node) override { noteComponent(node); }
  void handle(openapi::Response const* node) override { noteComponent(node); }
  void handle(openapi::Parameter const* node) override { noteComponent(node); }
  void handle(openapi::Example const* node) override { noteComponent(node); }
  void handle(openapi::RequestBody const* node) override { noteComponent(node); }
  void handle(openapi::Header const* node) override { noteComponent(node); }
  void handle(openapi::SecurityScheme const* node) override { noteComponent(node); }
  void handle(openapi::Link const* node) override { noteComponent(node); }
  void handle(openapi::Callback const* node) override { noteComponent(node); }
  void handle(openapi::SecurityRequirement const* requirement) override {
    if (requirement == nullptr || rule_.isDisabled(requirement)) return;
    // Only the names are kept and the scopes are ignored; a name that matches no scheme is dropped
    // in reportUnused.
    for (auto const& entry : requirement->items()) schemeNames_.insert(entry.first);
  }

  // Reports the components that nothing refers to, in the order the walk met them.
  void reportUnused(openapi::Components const* components) {
    std::unordered_set<openapi::Node const*> namedSchemes;
    for (std::string const& name : schemeNames_) {
      if (auto const* const scheme = components->securityScheme(name)) namedSchemes.insert(scheme);
    }
    for (openapi::Node const* component : components_) {
      // Either kind of use is enough: a scheme named by a requirement passes even when no
      // reference leads to it.
      if (namedSchemes.count(component) != 0 || !component->references().empty()) continue;
      rule_.addIssue(context_, "Unused shared component", component);
    }
  }

 private:
  void noteComponent(openapi::Node const* node) {
    // Silenced components never enter the list, so they are never reported.
    if (node == nullptr || rule_.isDisabled(node)) return;
    openapi::Node const* const parent = node->parent();
    // Only a direct child of the components node is recorded; objects deeper inside a component
    // are not.
    if (parent != nullptr && parent->nodeType() == openapi::NodeType::Components) {
      components_.push_back(node);
    }
  }

  UnusedSharedComponent const& rule_;
  Context& context_;
  // A vector rather than a set: the walk hands each node over once, and document order keeps
  // the report the same from run to run.
  std::vector<openapi::Node const*> components_;
  // Names of the security schemes that some unsilenced requirement lists, gathered over the whole
  // document.
  std::unordered_set<std::string> schemeNames_;
};

}  // namespace

void UnusedSharedComponent::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  UnusedSharedComponentHandler handler(*this, context);
  context.visitNodes(handler);
  // Reporting waits until the walk is over, since a requirement met late can still mark an earlier
  // scheme as used.
  handler.reportUnused(document->components());
}

}  // namespace corvane::openapi_lint
