#include "rules/license_defined.h"

#include <string>

#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"
#include "rules/spdx_identifiers.h"

namespace corvane::openapi_lint {

void LicenseDefined::run(Context& context) {
  openapi::Info const* const info = context.readResult->openapi->info();
  openapi::License const* const license = info->license();
  if (isDisabled(license, info)) return;
  if (license == nullptr) {
    addIssue(context, "License object is missing", info);
    return;
  }
  if (license->name().empty()) addIssue(context, "License name is empty", license);
  // Absent and empty fields both become "", so either counts as missing below.
  std::string const identifier = license->identifier().value_or("");
  std::string const url = license->url().value_or("");
  if (identifier.empty() && url.empty()) {
    addIssue(context, "Both the license URL and identifier are missing or empty", license);
    return;
  }
  if (!identifier.empty() && !isSpdxIdentifier(identifier)) {
    addIssue(context, "License identifier is not a valid SPDX identifier", license);
  }
}

}  // namespace corvane::openapi_lint
