#include "formatters/utils.h"

#include <algorithm>

#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

void sortIssues(Context const& context, IssueGroups& groups) {
  std::vector<Issue> const& issues = context.result.issues();
  for (std::size_t index = 0; index < issues.size(); ++index) {
    groups[issues[index].file].push_back(index);
  }
  // By line, then column; line 0 compares by line alone. Unknown positions hold the largest value,
  // so they come last. A stable sort keeps equal places in report order, run after run.
  auto const before = [&issues](std::size_t left, std::size_t right) {
    Issue const& a = issues[left];
    Issue const& b = issues[right];
    if (a.line != 0 && b.line != 0 && a.line == b.line) return a.column < b.column;
    return a.line < b.line;
  };
  for (auto& entry : groups) std::stable_sort(entry.second.begin(), entry.second.end(), before);
}

}  // namespace corvane::openapi_lint
