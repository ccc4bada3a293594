/*
 * Writes a TAP 14 stream with one failing test point per file group from sortIssues, each followed
 * by a YAML diagnostic between "---" and "...". diagnosticOf builds a value tree per group
 * (issues, overall severity, counts) and serialises it as YAML. writeIndented then indents that
 * text under the test point.
 */
#include "formatters/tap.h"

#include <ostream>
#include <string>
#include <string_view>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi_lint/context.h"
#include "formatters/utils.h"

namespace corvane::openapi_lint {

namespace {

std::string_view severityWord(Severity severity) {
  return severity == Severity::error ? "error" : "warning";
}

// The YAML diagnostic of one file: its counts, its worst severity and its issues.
std::string diagnosticOf(std::vector<Issue> const& issues,
                         std::vector<std::size_t> const& indices) {
  jv::JVDoc document;
  document.setRoot(jv::JV::Type::Object);
  jv::JV* const root = document.root();
  jv::JV* const list = root->setArrayProperty("issues");
  unsigned long errors = 0;
  unsigned long warnings = 0;
  for (std::size_t index : indices) {
    Issue const& issue = issues[index];
    switch (issue.severity) {
      case Severity::warning:
        ++warnings;
        break;
      case Severity::error:
        ++errors;
        break;
    }
    jv::JV* const entry = list->addObject();
    // Issues without a position get no line or column keys here.
    if (issue.hasPos()) {
      entry->setUIntProperty("line", issue.line);
      entry->setUIntProperty("column", issue.column);
    }
    entry->setStringProperty("severity", severityWord(issue.severity));
    entry->setStringProperty("ruleId", issue.ruleId);
    entry->setStringProperty("message", issue.message);
  }
  // The group's severity is "error" if any issue is an error, else "warning"; for example, one
  // error among three warnings gives "error".
  root->setStringProperty("severity",
                          severityWord(errors > 0 ? Severity::error : Severity::warning));
  root->setUIntProperty("errorCount", errors);
  root->setUIntProperty("warningCount", warnings);
  std::string text;
  jv::writeString(document, text, FileFormat::YAML);
  return text;
}

// Every line indented by two spaces, the piece after the last line break included (so the block
// ends with a line of two spaces).
void writeIndented(std::ostream& out, std::string_view text) {
  std::size_t start = 0;
  // Each newline found ends one output line: "a\nb\n" writes "  a" and "  b", then the empty tail
  // as a line of two spaces.
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    out << "  " << text.substr(start, end - start) << std::endl;
  }
  out << "  " << text.substr(start) << std::endl;
}

}  // namespace

void TAPFormatter::format(Context const& context) {
  IssueGroups groups;
  sortIssues(context, groups);
  out_ << "TAP version 14" << std::endl;
  // The plan is the number of file groups, which matches the test points written below.
  out_ << "1.." << groups.size() << std::endl;
  for (auto const& [file, indices] : groups) {
    out_ << "not ok - " << file << std::endl;
    std::string const diagnostic = diagnosticOf(context.result.issues(), indices);
    out_ << "  ---\n";
    writeIndented(out_, diagnostic);
    out_ << "  ..." << std::endl;
  }
}

}  // namespace corvane::openapi_lint
