/*
 * Reports a "paths" object that holds more entries than the configured maximum. setOptions reads
 * that maximum, and run checks the single Paths node once, skipping it when it is absent or
 * disabled.
 */
#include "rules/paths_max_count.h"

#include <fmt/core.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/context.h"
#include "rules/rule_options.h"

namespace corvane::openapi_lint {

void PathsMaxCount::setOptions(jv::JV const* options) {
  maxCount_ = readPositiveNumber(options, Id, "Max path count must be a positive number");
}

void PathsMaxCount::run(Context& context) {
  openapi::Paths const* const paths = context.readResult->openapi->paths();
  if (paths == nullptr || isDisabled(paths)) return;
  unsigned long const count = paths->items().size();
  // A count equal to the maximum passes; with the default of 8, nine paths are reported.
  if (maxCount_.compare(count) >= 0) return;
  addIssue(
      context,
      fmt::format("Too many paths found ({}), maximum number is {}", count, maxCount_.string(0)),
      paths);
}

}  // namespace corvane::openapi_lint
