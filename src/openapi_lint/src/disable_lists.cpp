/*
 * Scans the raw source document, not the model, and gathers every string in any lint-disable list
 * into one set of rule ids. An explicit stack walks every array item and object member. A member
 * under a disable key gives up its strings and is still descended into, so nested lists count too.
 */
#include "disable_lists.h"

#include <string_view>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/openapi/read_result.h"

namespace corvane::openapi_lint {

namespace {

bool isDisableListKey(std::string_view key) {
  return key == "x-corvane-lint-disable" || key == "x-lint-disable";
}

void collectStrings(jv::JV const* list, std::set<std::string>& ids) {
  // A non-array value under a disable key gives nothing, and non-string items are skipped.
  if (!list->isArray()) return;
  for (jv::JV const* item : list->arrayValue()) {
    if (item->isString()) ids.emplace(item->stringValue());
  }
}

}  // namespace

std::optional<std::set<std::string>> ruleIdsNamedByDisableLists(
    openapi::OpenAPIReadResult const& readResult) {
  // Returns nullopt rather than an empty set, so callers can tell a missing source from lists that
  // name nothing.
  if (readResult.doc == nullptr || readResult.doc->root() == nullptr) return std::nullopt;
  std::set<std::string> ids;
  // Iterative: a document may nest deeper than the stack allows.
  std::vector<jv::JV const*> pending{readResult.doc->root()};
  while (!pending.empty()) {
    jv::JV const* const value = pending.back();
    pending.pop_back();
    if (value->isArray()) {
      for (jv::JV const* item : value->arrayValue()) pending.push_back(item);
    } else if (value->isObject()) {
      for (auto const& [key, member] : value->objectValue()) {
        if (isDisableListKey(key)) collectStrings(member, ids);
        pending.push_back(member);
      }
    }
  }
  return ids;
}

}  // namespace corvane::openapi_lint
