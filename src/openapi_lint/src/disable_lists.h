#pragma once

// Which rules the document's lint-disable lists name at all, so that a check can skip asking
// every node's ancestors when no list names it.

#include <optional>
#include <set>
#include <string>

namespace corvane::openapi {
class OpenAPIReadResult;
}  // namespace corvane::openapi

namespace corvane::openapi_lint {

// The strings of every array under an "x-corvane-lint-disable" or "x-lint-disable" key anywhere in
// the source document (a superset of what the model's lists hold); nullopt when there is no source
// document to look at.
std::optional<std::set<std::string>> ruleIdsNamedByDisableLists(
    openapi::OpenAPIReadResult const& readResult);

}  // namespace corvane::openapi_lint
