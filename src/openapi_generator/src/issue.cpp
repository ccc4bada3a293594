#include "corvane/openapi_generator/issue.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <fmt/color.h>
#include <fmt/core.h>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"

namespace corvane::openapi_generator {

namespace {

// Fatal shares Error's red, so only the text tells them apart.
fmt::text_style severityStyle(IssueSeverity severity) {
  switch (severity) {
    case IssueSeverity::Info:
      return fmt::fg(fmt::terminal_color::white);
    case IssueSeverity::Warning:
      return fmt::fg(fmt::terminal_color::yellow);
    case IssueSeverity::Error:
    case IssueSeverity::Fatal:
      return fmt::fg(fmt::terminal_color::red);
  }
  corvane::unreachable(nullptr, "src/openapi_generator/src/issue", __LINE__);
}

// Nothing for an issue without a position: "-1:-1" would read as a place.
std::string positionText(Pos const& pos) {
  return pos.isSet() ? fmt::format("{}:{}", pos.line, pos.column) : std::string();
}

}  // namespace

std::string_view issueSeverityToString(IssueSeverity severity) {
  switch (severity) {
    case IssueSeverity::Info:
      return "Info";
    case IssueSeverity::Warning:
      return "Warning";
    case IssueSeverity::Error:
      return "Error";
    case IssueSeverity::Fatal:
      return "Fatal";
  }
  corvane::unreachable(nullptr, "src/openapi_generator/src/issue", __LINE__);
}

// Orders by line, then column, then severity in the enumeration's order.
bool operator<(Issue const& left, Issue const& right) {
  return std::tuple(left.pos.line, left.pos.column, left.severity) <
         std::tuple(right.pos.line, right.pos.column, right.severity);
}

void print(std::vector<Issue> const& issues) { print(issues, stdout); }

void print(std::vector<Issue> const& issues, std::FILE* output) {
  std::vector<Issue> sorted = issues;
  // Stable, so issues at the same place with the same severity keep the order they were reported
  // in.
  std::stable_sort(sorted.begin(), sorted.end());
  std::size_t positionWidth = 0;
  std::size_t severityWidth = 0;
  for (Issue const& issue : sorted) {
    positionWidth = std::max(positionWidth, positionText(issue.pos).size());
    severityWidth = std::max(severityWidth, issueSeverityToString(issue.severity).size());
  }
  // With positions "3:1" and "12:40" the column is 5 wide, so the first row gets "3:1", two spaces
  // of padding and one separator.
  for (Issue const& issue : sorted) {
    // A list without any position has no position column at all.
    std::string const position =
        positionWidth == 0 ? std::string()
                           : fmt::format("{:{}s} ", positionText(issue.pos), positionWidth);
    std::string const row =
        fmt::format("{}{:{}s} {}\n", position, issueSeverityToString(issue.severity), severityWidth,
                    escapeControlCharacters(issue.message));
    fmt::print(output, severityStyle(issue.severity), "{}", row);
  }
}

// An empty list prints nothing, not even the summary.
void printWithSummary(std::vector<Issue> const& issues, std::string summary) {
  if (issues.empty()) return;
  print(issues);
  // A separate call with no position, so the summary row has no position column and follows the
  // sorted issues instead of being sorted among them.
  print({Issue(IssueSeverity::Warning, std::move(summary), Pos::invalid())});
}

}  // namespace corvane::openapi_generator
