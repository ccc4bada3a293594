/*
 * Reports each top-level tag whose description isValidDescription rejects for the configured
 * minimum length. setOptions replaces minLength_ through minimalDescriptionLength, and run reads
 * it, so new options apply from the next run.
 */
#include "rules/tag_description_defined.h"

#include <fmt/core.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_lint/context.h"
#include "utils.h"

namespace corvane::openapi_lint {

void TagDescriptionDefined::setOptions(jv::JV const* options) {
  minLength_ = minimalDescriptionLength(options, Id);
}

void TagDescriptionDefined::run(Context& context) {
  openapi::OpenAPI const* const document = context.readResult->openapi.get();
  if (isDisabled(document)) return;
  for (auto const& tag : document->tags()) {
    if (!isValidDescription(tag->description(), minLength_)) {
      addIssue(context, fmt::format("Tag '{}' has no meaningful description defined", tag->name()),
               tag.get());
    }
  }
}

}  // namespace corvane::openapi_lint
