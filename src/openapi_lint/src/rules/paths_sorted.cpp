#include "rules/paths_sorted.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

// The URLs in the order the document writes them: the source order the read result remembers.
// Once that order is forgotten (by the fix, or for a model built in memory) the writer emits the
// model's own order, which is byte order, so there is nothing to report.
std::vector<std::string> writtenOrder(Context const& context, openapi::Paths const* paths) {
  std::vector<std::string> urls;
  for (std::string_view const key : context.readResult->propOrder(paths)) {
    std::string url(key);
    // Keys renamed by another fix are no longer paths.
    if (paths->items().count(url) != 0) urls.push_back(std::move(url));
  }
  return urls;
}

bool isSorted(std::vector<std::string> const& urls) {
  for (std::size_t i = 1; i < urls.size(); ++i) {
    if (!(urls[i - 1] < urls[i])) return false;
  }
  return true;
}

}  // namespace

void PathsSorted::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  openapi::Paths const* const paths = document->paths();
  if (paths == nullptr || isDisabled(document)) return;
  std::string const* previous = nullptr;
  std::vector<std::string> const urls = writtenOrder(context, paths);
  for (std::string const& url : urls) {
    if (previous != nullptr && !(*previous < url)) {
      addIssue(context, "Paths are not sorted: " + url, paths->item(url));
    }
    previous = &url;
  }
}

void PathsSorted::autoFix(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  openapi::Paths const* const paths = document->paths();
  if (paths == nullptr || isDisabled(document)) return;
  // A sorted file is left alone, so it is not rewritten for nothing.
  if (isSorted(writtenOrder(context, paths))) return;
  context.readResult->clearPropOrder(paths);
  context.markDocumentChanged();
}

}  // namespace corvane::openapi_lint
