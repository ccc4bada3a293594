/*
 * Collects a lint run's issues and keeps error, warning and fixable counts in step with each
 * addition. isFailure decides the run's outcome from the issues and maxWarnings_.
 */
#include "corvane/openapi_lint/result.h"

#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/strings.h"

namespace corvane::openapi_lint {

void Result::addIssue(Issue issue) {
  issues_.push_back(std::move(issue));
  // Every report writes valid UTF-8: a lone surrogate kept from a JSON escape shows as U+FFFD.
  std::string& message = issues_.back().message;
  if (hasLoneSurrogate(message)) message = replaceLoneSurrogates(message);
  Issue const& added = issues_.back();
  switch (added.severity) {
    case Severity::error:
      ++errorCount_;
      if (added.autoFixable) ++fixableErrorCount_;
      return;
    case Severity::warning:
      ++warningCount_;
      if (added.autoFixable) ++fixableWarningCount_;
      return;
  }
  // Reached only for a severity outside error and warning.
  unreachable(nullptr, "src/openapi_lint/src/result", __LINE__);
}

// Fails on the first error. Otherwise every issue counts as a warning, and the run fails when the
// count reaches maxWarnings_. With maxWarnings_ 2, two warnings fail; with 0, any issue fails; no
// issues never fails.
bool Result::isFailure() const {
  std::size_t warnings = 0;
  for (Issue const& issue : issues_) {
    if (issue.severity == Severity::error) return true;
    ++warnings;
    if (maxWarnings_ <= warnings) return true;
  }
  return false;
}

}  // namespace corvane::openapi_lint
