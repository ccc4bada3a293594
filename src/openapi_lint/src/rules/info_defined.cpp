/*
 * Checks the Info object's summary, description and version, adding one issue on the Info object
 * for each part that is absent or empty.
 */
#include "rules/info_defined.h"

#include <optional>
#include <string>

#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

// Treats a missing optional and an empty string alike.
bool isMissingOrEmpty(std::optional<std::string> const& text) { return !text || text->empty(); }

}  // namespace

void InfoDefined::run(Context& context) {
  openapi::Info const* const info = context.readResult->openapi->info();
  // The Info object's parent is the document root, so this covers both.
  if (isDisabled(info)) return;
  if (isMissingOrEmpty(info->summary())) {
    addIssue(context, "Info summary is missing or empty", info);
  }
  if (isMissingOrEmpty(info->description())) {
    addIssue(context, "Info description is missing or empty", info);
  }
  // The version is a plain string rather than an optional, so only emptiness can be tested.
  if (info->version().empty()) addIssue(context, "Info version is empty", info);
}

}  // namespace corvane::openapi_lint
