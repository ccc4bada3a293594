#include "formatters/stylish.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "formatters/changelog_rows.h"
#include "formatters/common.h"
#include "reports/changelog.h"
#include "reports/detailed.h"

namespace corvane::openapi_diff {
namespace {

// The widths of the line, column and severity cells: each column is as wide as its widest cell.
class Columns {
 public:
  void fit(Pos const& pos, ChangeSeverity severity) {
    lineWidth_ = std::max(lineWidth_, fmt::formatted_size("{}", pos.line));
    columnWidth_ = std::max(columnWidth_, fmt::formatted_size("{}", pos.column));
    severityWidth_ = std::max(severityWidth_, severityToString(severity).size());
  }

  // Cells are arguments, never part of the format, so braces in paths print as they are.
  void writeRow(std::ostream& out, Pos const& pos, ChangeSeverity severity,
                std::string_view message) const {
    out << fmt::format("  {:>{}}  {:>{}}  {:>{}}  {}\n", pos.line, lineWidth_, pos.column,
                       columnWidth_, severityToString(severity), severityWidth_, message);
  }

 private:
  std::size_t lineWidth_ = 0;
  std::size_t columnWidth_ = 0;
  std::size_t severityWidth_ = 0;
};

void writePathLine(std::ostream& out, Report const& report) {
  if (report.destPath) out << *report.destPath << '\n';
}

}  // namespace

StylishStatusFormatter::~StylishStatusFormatter() = default;
StylishChangelogFormatter::~StylishChangelogFormatter() = default;
StylishDetailsFormatter::~StylishDetailsFormatter() = default;

void StylishStatusFormatter::format(Report const& report) { writeStatusLine(out, report); }

void StylishChangelogFormatter::format(Report const& report) {
  auto const& changelog = dynamic_cast<ChangelogReport const&>(report);
  std::vector<ChangelogRow> const rows = changelogRows(changelog);
  Columns columns;
  for (auto const& row : rows) columns.fit(row.pos, row.severity);
  writePathLine(out, report);
  for (auto const& row : rows)
    columns.writeRow(out, row.pos, row.severity, changelogRowMessage(row, true));
}

// Two walks of the listed changes, the first for the widths, so no row is held.
void StylishDetailsFormatter::format(Report const& report) {
  auto const& detailed = dynamic_cast<DetailedReport const&>(report);
  Columns columns;
  detailed.forEachListedChange(
      [&](Change const& change) { columns.fit(change.pos, change.severity); });
  writePathLine(out, report);
  detailed.forEachListedChange(
      [&](Change const& change) { columns.writeRow(out, change.pos, change.severity, {}); });
  writeUnlistedChangesLine(out, detailed);
}

}  // namespace corvane::openapi_diff
