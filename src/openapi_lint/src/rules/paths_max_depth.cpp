#include "rules/paths_max_depth.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"
#include "rules/rule_options.h"

namespace corvane::openapi_lint {

namespace {

// The slashes after a leading one, plus one; a slash ending a single segment ("users/") is not
// counted, one ending a longer URL is ("/a/b/c/d/" has depth 5).
unsigned long pathDepth(std::string url) {
  if (!url.empty() && url.front() == '/') url.erase(0, 1);
  std::size_t const firstSlash = url.find('/');
  if (firstSlash != std::string::npos && firstSlash + 1 == url.size()) url.pop_back();
  return static_cast<unsigned long>(std::count(url.begin(), url.end(), '/')) + 1;
}

}  // namespace

void PathsMaxDepth::setOptions(jv::JV const* options) {
  maxDepth_ = readPositiveNumber(options, Id, "Max path depth must be a positive number");
}

void PathsMaxDepth::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  openapi::Paths const* const paths = document->paths();
  if (paths == nullptr || isDisabled(document)) return;
  for (auto const& entry : paths->items()) {
    if (maxDepth_.compare(pathDepth(entry.first)) >= 0) continue;
    addIssue(context, fmt::format("Path URL is too much nested ({})", entry.first),
             entry.second->resolveNode());
  }
}

}  // namespace corvane::openapi_lint
