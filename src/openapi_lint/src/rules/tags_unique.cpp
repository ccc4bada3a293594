/*
 * Reports each top-level tag whose name repeats an earlier one. Names are compared as exact bytes
 * through a set of names seen so far, so the first tag with a name is never reported and each
 * later one is.
 */
#include "rules/tags_unique.h"

#include <string>
#include <unordered_set>

#include <fmt/core.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

void TagsUnique::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  if (isDisabled(document)) return;
  std::unordered_set<std::string> seen;
  for (auto const& tag : document->tags()) {
    if (!seen.insert(tag->name()).second) {
      addIssue(context, fmt::format("Tag name is not unique ({})", tag->name()), tag.get());
    }
  }
}

}  // namespace corvane::openapi_lint
