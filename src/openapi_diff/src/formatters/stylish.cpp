#include "formatters/stylish.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "formatters/changelog_rows.h"
#include "formatters/common.h"
#include "reports/changelog.h"
#include "reports/detailed.h"

namespace corvane::openapi_diff {
namespace {

// Four cells per row (line, column, severity, message) and the widths of the first three.
class Table {
 public:
  explicit Table(std::size_t rows) { cells_.reserve(rows * 4); }

  void add(Pos const& pos, ChangeSeverity severity, std::string message) {
    std::string line = std::to_string(pos.line);
    std::string column = std::to_string(pos.column);
    std::string word = severityToString(severity);
    lineWidth_ = std::max(lineWidth_, line.size());
    columnWidth_ = std::max(columnWidth_, column.size());
    severityWidth_ = std::max(severityWidth_, word.size());
    cells_.push_back(std::move(line));
    cells_.push_back(std::move(column));
    cells_.push_back(std::move(word));
    cells_.push_back(std::move(message));
  }

  // Cells are arguments of the row format, so braces in paths print as they are.
  void write(std::ostream& out) const {
    std::string const rowFormat = fmt::format("  {{:>{}}}  {{:>{}}}  {{:>{}}}  {{}}\n", lineWidth_,
                                              columnWidth_, severityWidth_);
    for (std::size_t i = 0; i + 3 < cells_.size(); i += 4) {
      out << fmt::format(fmt::runtime(rowFormat), cells_[i], cells_[i + 1], cells_[i + 2],
                         cells_[i + 3]);
    }
  }

 private:
  std::vector<std::string> cells_;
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
  Table table(report.count());
  for (auto const& row : changelogRows(changelog))
    table.add(row.pos, row.severity, changelogRowMessage(row, true));
  writePathLine(out, report);
  table.write(out);
}

void StylishDetailsFormatter::format(Report const& report) {
  auto const& detailed = dynamic_cast<DetailedReport const&>(report);
  Table table(detailed.changes.size());
  for (auto const& change : detailed.changes) table.add(change.pos, change.severity, {});
  writePathLine(out, report);
  table.write(out);
}

}  // namespace corvane::openapi_diff
