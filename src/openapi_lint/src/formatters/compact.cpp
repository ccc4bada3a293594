/*
 * Writes the compact report through writeIssueLines: one formatted line per issue in report order,
 * followed by the "N problems" summary.
 */
#include "formatters/compact.h"

#include "formatters/line_formats.h"

namespace corvane::openapi_lint {

void CompactFormatter::format(Context const& context) {
  writeIssueLines(out_, context, true, [this](Issue const& issue) {
    out_ << issue.file << ": line " << printedLine(issue) << ", col " << printedColumn(issue)
         << ", " << (issue.severity == Severity::error ? "Error" : "Warning") << " - "
         << issue.message << ". (" << issue.ruleId << ")" << std::endl;
  });
}

}  // namespace corvane::openapi_lint
