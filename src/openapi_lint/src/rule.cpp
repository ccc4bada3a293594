#include "corvane/openapi_lint/rule.h"

#include <utility>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

Rule::Rule(std::string id, Severity severity) : id_(std::move(id)), severity_(severity) {}

Rule::~Rule() = default;

bool Rule::autoFixable() const { return false; }

void Rule::setOptions(jv::JV const* /*options*/) {}

void Rule::run(Context& /*context*/) {}

void Rule::autoFix(Context& /*context*/) {}

void Rule::addIssue(Context& context, std::string const& message, openapi::Node const* node) const {
  context.addIssue(this, message, node);
}

bool Rule::isDisabled(openapi::Node const* node) const {
  if (!mayBeDisabled_) return false;
  static std::string const kOwnList = "x-corvane-lint-disable";
  static std::string const kSharedList = "x-lint-disable";
  for (; node != nullptr; node = node->parent()) {
    // Asked for every node by every rule: most nodes have no extensions at all.
    if (node->extensions().empty()) continue;
    // The own extension decides alone on a node that carries it; the shared one is its fallback.
    jv::JV const* list = node->extension(kOwnList);
    if (list == nullptr) list = node->extension(kSharedList);
    if (list != nullptr && isDisabled(list, id_)) return true;
  }
  return false;
}

bool Rule::isDisabled(openapi::Node const* first, openapi::Node const* second) const {
  return isDisabled(first) || isDisabled(second);
}

bool Rule::isDisabled(openapi::Node const* first, openapi::Node const* second,
                      openapi::Node const* third) const {
  return isDisabled(first) || isDisabled(second) || isDisabled(third);
}

bool Rule::isDisabled(jv::JV const* value, std::string const& id) {
  if (!value->isArray()) return false;
  for (jv::JV const* item : value->arrayValue()) {
    if (item->isString() && item->stringValue() == id) return true;
  }
  return false;
}

}  // namespace corvane::openapi_lint
