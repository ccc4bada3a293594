/*
 * Prints the stylish terminal report. For each file group from sortIssues it writes the file name,
 * then one row per issue with columns padded to widths measured over that group, coloured with
 * ANSI sequences. A summary of counts follows. measure must run for each group before writeIssue,
 * because the widths hold for that one block only.
 */
#include "formatters/stylish.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <string>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/terminal_colors.h"
#include "corvane/openapi_lint/context.h"
#include "formatters/utils.h"

namespace corvane::openapi_lint {

namespace {

constexpr terminal::TermColorSetter kFaint{207, -1};
constexpr terminal::TermColorSetter kYellow{3, -1};
constexpr terminal::TermColorSetter kRed{1, -1};
constexpr terminal::TermColorSetter kReset{-1, -1};

// Column widths of one file's block, in bytes.
struct Widths {
  std::size_t line = 0;
  std::size_t column = 0;
  // Starts at the length of "error", so a block holding only errors pads its severity column to
  // five.
  std::size_t severity = 5;
  std::size_t message = 0;
  std::size_t rule = 0;
};

std::size_t digitCount(std::size_t value) { return std::to_string(value).size(); }

Widths measure(std::vector<Issue> const& issues, std::vector<std::size_t> const& indices) {
  Widths widths;
  for (std::size_t index : indices) {
    Issue const& issue = issues[index];
    // Issues without a position do not widen the line and column columns, and writeIssue prints no
    // position for them.
    if (issue.hasPos()) {
      widths.line = std::max(widths.line, digitCount(issue.line));
      widths.column = std::max(widths.column, digitCount(issue.column));
    }
    switch (issue.severity) {
      case Severity::warning:
        // Any warning widens the column to the seven bytes of "warning", so error rows in the same
        // block pad to line up.
        widths.severity = 7;
        break;
      case Severity::error:
        break;
    }
    widths.message = std::max(widths.message, issue.message.size());
    widths.rule = std::max(widths.rule, issue.ruleId.size());
  }
  return widths;
}

int asWidth(std::size_t width) { return static_cast<int>(width); }

void writeIssue(std::ostream& out, Issue const& issue, Widths const& widths) {
  if (issue.hasPos()) {
    out << "  ";
    kFaint.apply(out);
    out << std::right << std::setw(asWidth(widths.line)) << issue.line << ':' << std::left
        << std::setw(asWidth(widths.column)) << issue.column;
  }
  out << "  ";
  switch (issue.severity) {
    case Severity::warning:
      kYellow.apply(out);
      out << std::left << std::setw(asWidth(widths.severity)) << "warning";
      break;
    case Severity::error:
      kRed.apply(out);
      out << std::left << std::setw(asWidth(widths.severity)) << "error";
      break;
  }
  kReset.apply(out);
  out << "  " << std::setw(asWidth(widths.message)) << issue.message << "  ";
  // No reset after the rule id: the next line's own sequences follow it.
  kFaint.apply(out);
  out << std::setw(asWidth(widths.rule)) << issue.ruleId << std::endl;
}

void writeSummary(std::ostream& out, Result const& result) {
  // With no issues, only an empty line is written.
  if (result.issues().empty()) {
    out << std::endl;
    return;
  }
  out << "\n  ";
  kReset.apply(out);
  out << result.issues().size() << " issues (" << result.errorCount() << " errors, "
      << result.warningCount() << " warnings)" << std::endl;
  // The auto-fixable line appears only when at least one issue is auto-fixable.
  if (result.fixableErrorCount() + result.fixableWarningCount() != 0) {
    out << "  " << result.fixableErrorCount() << " errors, " << result.fixableWarningCount()
        << " warnings are potentially auto-fixable" << std::endl;
  }
  out << std::endl;
}

}  // namespace

void StylishFormatter::format(Context const& context) {
  IssueGroups groups;
  sortIssues(context, groups);
  std::vector<Issue> const& issues = context.result.issues();
  for (auto const& [file, indices] : groups) {
    out_ << file << std::endl;
    Widths const widths = measure(issues, indices);
    // Pads with spaces whatever fill character the stream had before.
    out_.fill(' ');
    for (std::size_t index : indices) writeIssue(out_, issues[index], widths);
  }
  writeSummary(out_, context.result);
}

}  // namespace corvane::openapi_lint
