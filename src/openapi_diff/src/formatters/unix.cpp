/*
 * Writes reports as one compiler-style line per entry. The status form hands off to the shared
 * headline writer. The changelog form flattens the report into rows and renders each one through
 * rowLine. The details form walks the listed changes, writes one line for each through the
 * per-change overload, then adds the shared line for the changes it left out. The file name is
 * resolved once per report and reused on every line.
 */
#include "formatters/unix.h"

#include <ostream>

#include <fmt/format.h>

#include "formatters/changelog_rows.h"
#include "formatters/common.h"
#include "reports/changelog.h"
#include "reports/detailed.h"

namespace corvane::openapi_diff {
namespace {

// Picks one message template by row kind. `a` and `b` are the row's two text slots, and kinds
// whose template has no slot ignore them. E.g. responseRemoved with a = "404" at (12, 5), severity
// breaking, in "api.yaml" gives "api.yaml:12:5: Removed response code 404. [breaking]".
std::string rowLine(ChangelogRow const& row, std::string const& file) {
  auto const line = row.pos.line;
  auto const column = row.pos.column;
  auto const severity = severityToString(row.severity);
  auto const& a = row.first;
  auto const& b = row.second;
  switch (row.kind) {
    case ChangelogRowKind::metadata:
      return fmt::format("{}:{}:{}: Metadata changed [{}].\n", file, line, column, severity);
    case ChangelogRowKind::operationAdded:
      return fmt::format("{}:{}:{}: Operation added {} {}. [{}]\n", file, line, column, a, b,
                         severity);
    case ChangelogRowKind::operationRemoved:
      return fmt::format("{}:{}:{}: Operation removed {} {}. [{}]\n", file, line, column, a, b,
                         severity);
    case ChangelogRowKind::operationDeprecated:
      return fmt::format("{}:{}:{}: Operation deprecated {} {}. [{}]\n", file, line, column, a, b,
                         severity);
    case ChangelogRowKind::operationModified:
      return fmt::format("{}:{}:{}: Operation modified {} {}. [{}]\n", file, line, column, a, b,
                         severity);
    case ChangelogRowKind::operationMetadata:
      return fmt::format("{}:{}:{}: Operation metadata changed. [{}]\n", file, line, column,
                         severity);
    case ChangelogRowKind::parameterAdded:
      return fmt::format("{}:{}:{}: Added parameter {} in {}. [{}]\n", file, line, column, a, b,
                         severity);
    case ChangelogRowKind::parameterRemoved:
      return fmt::format("{}:{}:{}: Removed parameter {} in {}. [{}]\n", file, line, column, a, b,
                         severity);
    case ChangelogRowKind::parameterModified:
      return fmt::format("{}:{}:{}: Modified parameter {} in {}. [{}]\n", file, line, column, a, b,
                         severity);
    case ChangelogRowKind::requestBody:
      return fmt::format("{}:{}:{}: Request body changed. [{}]\n", file, line, column, severity);
    case ChangelogRowKind::responseAdded:
      return fmt::format("{}:{}:{}: Added response code {}. [{}]\n", file, line, column, a,
                         severity);
    case ChangelogRowKind::responseRemoved:
      return fmt::format("{}:{}:{}: Removed response code {}. [{}]\n", file, line, column, a,
                         severity);
    case ChangelogRowKind::responseModified:
      return fmt::format("{}:{}:{}: Modified response code {}. [{}]\n", file, line, column, a,
                         severity);
    case ChangelogRowKind::security:
      return fmt::format("{}:{}:{}: Security requirements changed. [{}]\n", file, line, column,
                         severity);
  }
  // Reached only for a kind value outside the listed enumerators. The empty string makes the
  // caller write nothing for that row.
  return {};
}

}  // namespace

UnixStatusFormatter::~UnixStatusFormatter() = default;
UnixChangelogFormatter::~UnixChangelogFormatter() = default;
UnixDetailsFormatter::~UnixDetailsFormatter() = default;

void UnixStatusFormatter::format(Report const& report) { writeStatusLine(out, report); }

void UnixChangelogFormatter::format(Report const& report) {
  auto const& changelog = dynamic_cast<ChangelogReport const&>(report);
  // Resolved once, before the loop, so every row carries the same file name.
  std::string const file = reportFile(report);
  for (auto const& row : changelogRows(changelog)) out << rowLine(row, file);
}

void UnixDetailsFormatter::format(Report const& report) {
  auto const& detailed = dynamic_cast<DetailedReport const&>(report);
  std::string const file = reportFile(report);
  // Each listed change goes to the per-change overload. The line counting unlisted changes follows
  // only after the whole walk.
  detailed.forEachListedChange([&](Change const& change) { format(change, file); });
  writeUnlistedChangesLine(out, detailed);
}

// Changes carry no message in this form, so the line goes straight from the position to the
// bracketed severity.
void UnixDetailsFormatter::format(Change const& change, std::string const& file) {
  out << fmt::format("{}:{}:{}: [{}]\n", file, change.pos.line, change.pos.column,
                     severityToString(change.severity));
}

}  // namespace corvane::openapi_diff
