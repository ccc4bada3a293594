/*
 * Writes reports in Visual Studio's error-list form. As in the Unix forms, the changelog form
 * flattens the report into rows. The details form walks the listed changes through the per-change
 * overload, then adds the unlisted-changes line. Only the line layout differs.
 */
#include "formatters/visualstudio.h"

#include <ostream>

#include <fmt/format.h>

#include "formatters/changelog_rows.h"
#include "formatters/common.h"
#include "reports/changelog.h"
#include "reports/detailed.h"

namespace corvane::openapi_diff {
VisualStudioStatusFormatter::~VisualStudioStatusFormatter() = default;
VisualStudioChangelogFormatter::~VisualStudioChangelogFormatter() = default;
VisualStudioDetailsFormatter::~VisualStudioDetailsFormatter() = default;

void VisualStudioStatusFormatter::format(Report const& report) { writeStatusLine(out, report); }

void VisualStudioChangelogFormatter::format(Report const& report) {
  auto const& changelog = dynamic_cast<ChangelogReport const&>(report);
  std::string const file = reportFile(report);
  for (auto const& row : changelogRows(changelog)) {
    // E.g. "api.yaml(12,5): breaking: " followed by the row's message and a closing period.
    out << fmt::format("{}({},{}): {}: {}.\n", file, row.pos.line, row.pos.column,
                       severityToString(row.severity), changelogRowMessage(row, false));
  }
}

void VisualStudioDetailsFormatter::format(Report const& report) {
  auto const& detailed = dynamic_cast<DetailedReport const&>(report);
  std::string const file = reportFile(report);
  detailed.forEachListedChange([&](Change const& change) { format(change, file); });
  writeUnlistedChangesLine(out, detailed);
}

void VisualStudioDetailsFormatter::format(Change const& change, std::string const& file) {
  out << fmt::format("{}({},{}): {}: .\n", file, change.pos.line, change.pos.column,
                     severityToString(change.severity));
}

}  // namespace corvane::openapi_diff
