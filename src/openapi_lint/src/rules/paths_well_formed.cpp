#include "rules/paths_well_formed.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"
#include "rules/path_urls.h"

namespace corvane::openapi_lint {

void PathsWellFormed::run(Context& context) {
  openapi::Paths const* const paths = context.readResult->openapi->paths();
  if (paths == nullptr) return;
  for (auto const& [url, item] : paths->items()) {
    openapi::Node const* const pathItem = item->resolveNode();
    if (isDisabled(pathItem) || wellFormedUrl(url) == url) continue;
    addIssue(context, fmt::format("Path is not well-formed {}", url), pathItem);
  }
}

void PathsWellFormed::autoFix(Context& context) {
  openapi::Paths* const paths = context.readResult->openapi->paths();
  if (paths == nullptr) return;
  // Collected first: renaming changes the map being walked.
  std::vector<std::pair<std::string, std::string>> renames;
  for (auto const& [url, item] : paths->items()) {
    if (isDisabled(item->resolveNode())) continue;
    std::string fixed = wellFormedUrl(url);
    if (fixed != url) renames.emplace_back(url, std::move(fixed));
  }
  for (auto const& [oldUrl, newUrl] : renames) {
    // Two URLs with one fixed form ("/Users" beside "/users"): the later stays as it is, and the
    // check reports it, rather than the whole run failing.
    if (paths->items().count(newUrl) != 0) continue;
    paths->replaceUrl(oldUrl, newUrl);
    context.markDocumentChanged();
  }
}

}  // namespace corvane::openapi_lint
