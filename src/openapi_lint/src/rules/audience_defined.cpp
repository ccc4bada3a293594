/*
 * Checks that the document's Info object carries an "x-audience" extension holding one of four
 * allowed strings. It reports a missing value and any other value with separate messages, both on
 * the Info object.
 */
#include "rules/audience_defined.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

constexpr char const* kExtensionName = "x-audience";
constexpr std::array<char const*, 4> kAllowedValues{"internal-team", "internal-company", "partner",
                                                    "public"};

// A string as it stands; any other value as compact JSON, so a wrong kind is reported rather than
// ending the run.
std::string valueText(jv::JV const* value) {
  // Other kinds are written as JSON with zero indentation.
  if (value->isString()) return std::string(value->stringValue());
  jv::JSONWriter writer;
  writer.setIndentSize(0);
  writer.write(value);
  return writer.output();
}

}  // namespace

// Assumes the document has an Info object. isDisabled also consults lists on its parents.
void AudienceDefined::run(Context& context) {
  openapi::Info const* const info = context.readResult->openapi->info();
  if (isDisabled(info)) return;
  jv::JV const* const value = info->extension(kExtensionName);
  if (value == nullptr) {
    addIssue(context, fmt::format("API audience ({}) is missing", kExtensionName), info);
    return;
  }
  // Only an exact, case-sensitive string match passes. A non-string value or an unknown string
  // falls through to the invalid-value issue.
  if (value->isString() &&
      std::any_of(kAllowedValues.begin(), kAllowedValues.end(),
                  [&](char const* allowed) { return value->stringValue() == allowed; })) {
    return;
  }
  addIssue(
      context,
      fmt::format("API audience ({}) has invalid value ({})", kExtensionName, valueText(value)),
      info);
}

}  // namespace corvane::openapi_lint
