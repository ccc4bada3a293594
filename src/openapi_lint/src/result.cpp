#include "corvane/openapi_lint/result.h"

#include "corvane/foundation/assert.h"
#include "corvane/foundation/strings.h"

namespace corvane::openapi_lint {

void Result::addIssue(Issue const& issue) {
  issues_.push_back(issue);
  // Every report writes valid UTF-8: a lone surrogate kept from a JSON escape shows as U+FFFD.
  std::string& message = issues_.back().message;
  if (hasLoneSurrogate(message)) message = replaceLoneSurrogates(message);
  switch (issue.severity) {
    case Severity::error:
      ++errorCount_;
      if (issue.autoFixable) ++fixableErrorCount_;
      return;
    case Severity::warning:
      ++warningCount_;
      if (issue.autoFixable) ++fixableWarningCount_;
      return;
  }
  unreachable(nullptr, "src/openapi_lint/src/result", __LINE__);
}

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
