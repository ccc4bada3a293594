/*
 * Flags path URLs that reduce to one route under normalizeUrl: normalized forms are gathered in a
 * set while walking the path items, and an insert that finds the form already there marks that
 * item a duplicate.
 */
#include "rules/paths_unique.h"

#include <set>
#include <string>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"
#include "rules/path_urls.h"

namespace corvane::openapi_lint {

void PathsUnique::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  openapi::Paths const* const paths = document->paths();
  // The disable check is made on the root document, not on each path item.
  if (paths == nullptr || isDisabled(document)) return;
  std::set<std::string> routes;
  for (auto const& [url, item] : paths->items()) {
    if (!routes.insert(normalizeUrl(url)).second) {
      addIssue(context, "Duplicate path found", item->resolveNode());
    }
  }
}

}  // namespace corvane::openapi_lint
