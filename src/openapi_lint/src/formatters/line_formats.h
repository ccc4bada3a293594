#pragma once

// What the one-line-per-issue reports share: the issue order, and 0 standing for an unknown line or
// column.

#include <cstddef>
#include <functional>
#include <ostream>

#include "corvane/openapi_lint/context.h"
#include "formatters/utils.h"

namespace corvane::openapi_lint {

// Line and column as printed: 0 when the issue has no position.
inline std::size_t printedLine(Issue const& issue) { return issue.hasPos() ? issue.line : 0; }
inline std::size_t printedColumn(Issue const& issue) { return issue.hasPos() ? issue.column : 0; }

// Calls `writeLine` for each issue in report order, then, when `withSummary` and there was any
// issue, writes an empty line and "<count> problems".
inline void writeIssueLines(std::ostream& out, Context const& context, bool withSummary,
                            std::function<void(Issue const&)> const& writeLine) {
  IssueGroups groups;
  sortIssues(context, groups);
  std::vector<Issue> const& issues = context.result.issues();
  for (auto const& entry : groups) {
    for (std::size_t index : entry.second) writeLine(issues[index]);
  }
  if (withSummary && !issues.empty()) {
    out << '\n' << issues.size() << " problems" << std::endl;
  }
}

}  // namespace corvane::openapi_lint
