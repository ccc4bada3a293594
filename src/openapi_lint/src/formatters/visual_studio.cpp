/*
 * Writes each issue as one line in Visual Studio's "file(line,column): error rule : message."
 * shape through the shared line writer; warnings print "warning" in place of "error".
 */
#include "formatters/visual_studio.h"

#include "formatters/line_formats.h"

namespace corvane::openapi_lint {

void VisualStudioFormatter::format(Context const& context) {
  writeIssueLines(out_, context, false, [this](Issue const& issue) {
    out_ << issue.file << '(' << printedLine(issue) << ',' << printedColumn(issue)
         << "): " << (issue.severity == Severity::error ? "error" : "warning") << ' '
         << issue.ruleId << " : " << issue.message << '.' << std::endl;
  });
}

}  // namespace corvane::openapi_lint
