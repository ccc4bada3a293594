/*
 * Writes the unix-style report through writeIssueLines: "file:line:col: message. [Severity/rule]"
 * for each issue, then the "N problems" summary.
 */
#include "formatters/unix.h"

#include "formatters/line_formats.h"

namespace corvane::openapi_lint {

void UnixFormatter::format(Context const& context) {
  writeIssueLines(out_, context, true, [this](Issue const& issue) {
    out_ << issue.file << ':' << printedLine(issue) << ':' << printedColumn(issue) << ": "
         << issue.message << ". [" << (issue.severity == Severity::error ? "Error" : "Warning")
         << '/' << issue.ruleId << ']' << std::endl;
  });
}

}  // namespace corvane::openapi_lint
