// Runs `corvane diff` with every report in every format on one pair of documents: an operation
// added, one removed, one deprecated with its summary changed. Every run exits with 1, as one of
// the changes is breaking; each prints what its report and format call for.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace {

using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;

namespace fs = std::filesystem;

using corvane::cli_test::fixture;

// One pair for every case: the destination adds GET /toys, removes GET /owners and deprecates GET
// /pets while changing its summary.
std::string const kSource = fixture("diff", "pets_source.json");
std::string const kDest = fixture("diff", "pets_dest.json");

// Runs the pair with the given report and formatter; every parameterized case goes through here.
RunResult diff(std::string const& report, std::string const& formatter) {
  return runCli("diff --report " + report + " --formatter " + formatter + " " + kSource + " " +
                kDest);
}

// One run and what it must print: an exact text when parts is empty, otherwise pieces the output
// must contain.
struct ReportCase {
  char const* name;
  char const* report;
  char const* formatter;
  std::string output;              // the whole output, unless `parts` is given
  std::vector<std::string> parts;  // texts the output holds, for the long forms
};

// Changelog lines in three formats, in the order unix, visualstudio, stylish, used by the cases of
// those names below; the same five changes appear in each, and only wording and layout differ.
std::string const kChangelogLines[] = {
    kDest + ":9:14: Operation added GET /toys. [non-breaking]\n" + kDest +
        ":6:14: Operation removed GET /owners. [breaking]\n" + kDest +
        ":5:14: Operation deprecated GET /pets. [breaking]\n" + kDest +
        ":6:14: Operation modified GET /pets. [breaking]\n" + kDest +
        ":6:14: Operation metadata changed. [breaking]\n",
    kDest + "(9,14): non-breaking: Added operation GET /toys.\n" + kDest +
        "(6,14): breaking: Removed operation GET /owners.\n" + kDest +
        "(5,14): breaking: Deprecated operation GET /pets.\n" + kDest +
        "(6,14): breaking: Operation modified.\n" + kDest +
        "(6,14): breaking: Operation metadata changed.\n",
    kDest + "\n  9  14  non-breaking  Added operation GET /toys\n" +
        "  6  14      breaking  Removed operation GET /owners\n" +
        "  5  14      breaking  Deprecated operation GET /pets\n" +
        "  6  14      breaking  Operation modified GET /pets\n" +
        "  6  14      breaking  Operation metadata changed\n"};

// An empty output with empty parts means the run must print nothing, as for
// DetailedMarkdownIsEmpty; the HTML cases check pieces only, as the whole page is long.
std::vector<ReportCase> const kCases = {
    {"StatusJson", "status", "json", "{\n  \"status\": \"breaking\"\n}\n", {}},
    {"StatusMarkdown", "status", "markdown", "## Severity\n\nBreaking changes\n", {}},
    {"StatusStylish", "status", "stylish", "Breaking changes\n", {}},
    {"StatusUnix", "status", "unix", "Breaking changes\n", {}},
    {"StatusVisualStudio", "status", "visualstudio", "Breaking changes\n", {}},
    {"StatusHtml", "status", "html", "", {"<div class=\"status\">Breaking changes</div>"}},
    {"ChangelogMarkdown",
     "changelog",
     "markdown",
     "## Operations Added\n\n- GET /toys at (9, 14)\n\n\n"
     "## Operations Removed\n\n- GET /owners at (6, 14)\n\n\n"
     "## Operations Deprecated\n\n- GET /pets at (5, 14)\n\n\n"
     "## Operations Modified\n\n- breaking\n\n",
     {}},
    {"ChangelogUnix", "changelog", "unix", kChangelogLines[0], {}},
    {"ChangelogVisualStudio", "changelog", "visualstudio", kChangelogLines[1], {}},
    {"ChangelogStylish", "changelog", "stylish", kChangelogLines[2], {}},
    {"ChangelogHtml",
     "changelog",
     "html",
     "",
     {"<li>Total: 4</li>", "<li class=\"non-breaking\">GET /toys at (9, 14)</li>",
      "<li class=\"breaking\">GET /owners at (6, 14)</li>",
      "<li class=\"breaking\">GET /pets at (5, 14)</li>", "<h4>GET /pets</h4>",
      "<div>The following fields has changed: summary</div>"}},
    // The details form of the line formats prints each change's place and weight, no message.
    {"DetailedUnix", "detailed", "unix", "", {kDest + ":8:14: [non-breaking]\n"}},
    {"DetailedVisualStudio", "detailed", "visualstudio", "", {kDest + "(8,14): non-breaking: .\n"}},
    {"DetailedStylish", "detailed", "stylish", "", {kDest + "\n  8  14    non-breaking  \n"}},
    {"DetailedMarkdownIsEmpty", "detailed", "markdown", "", {}},
    {"DetailedHtml", "detailed", "html", "", {"<!DOCTYPE html>", "</html>"}},
};

class DiffReportFormatTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(DiffReportFormatTest, PrintsTheReportAndFailsOnTheBreakingChange) {
  RunResult const result = diff(GetParam().report, GetParam().formatter);
  EXPECT_EQ(result.status, 1);
  // No parts: the whole output is compared. With parts, the output field is not used and each part
  // must occur somewhere in what was printed.
  if (GetParam().parts.empty()) {
    EXPECT_EQ(result.output, GetParam().output);
    return;
  }
  for (std::string const& part : GetParam().parts) {
    EXPECT_NE(result.output.find(part), std::string::npos) << part << "\nin\n" << result.output;
  }
}

// Each case is named by its name field, so a failure reads with a suffix such as StatusJson.
INSTANTIATE_TEST_SUITE_P(Reports, DiffReportFormatTest, ::testing::ValuesIn(kCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Text of the node at a JSON pointer: booleans give "true" or "false", strings their value; a
// missing node or any other type gives a marker naming the pointer, so the mismatch shows in the
// failure message.
std::string textAt(corvane::jv::JVDoc const& document, std::string const& pointer) {
  corvane::jv::JV const* const node = document.findNode(pointer);
  if (node == nullptr) return "<nothing at " + pointer + ">";
  if (node->isBoolean()) return node->booleanValue() ? "true" : "false";
  if (node->isString()) return std::string(node->stringValue());
  return "<no text at " + pointer + ">";
}

TEST(DiffReportFormat, ChangelogJsonFilesEachOperation) {
  RunResult const result = diff("changelog", "json");
  EXPECT_EQ(result.status, 1);
  auto const document = corvane::jv::readString(result.output, corvane::FileFormat::JSON);
  // Each row is a JSON pointer into the report and the text expected there; the summary flag of
  // the modified operation reads true, the description flags false.
  struct {
    char const* pointer;
    char const* text;
  } const rows[] = {{"/added/0/url", "/toys"},
                    {"/added/0/severity", "non-breaking"},
                    {"/removed/0/url", "/owners"},
                    {"/deprecated/0/url", "/pets"},
                    {"/modified/0/url", "/pets"},
                    {"/modified/0/metadata/summary", "true"},
                    {"/modified/0/metadata/description", "false"},
                    {"/metadata/description", "false"}};
  for (auto const& row : rows) {
    SCOPED_TRACE(row.pointer);
    EXPECT_EQ(textAt(*document, row.pointer), row.text);
  }
  // Each of the four lists holds exactly one operation, so no entry beyond those checked above is
  // present.
  for (char const* list : {"/added", "/removed", "/deprecated", "/modified"}) {
    EXPECT_EQ(document->findNode(list)->arrayValue().size(), 1u) << list;
  }
}

TEST(DiffReportFormat, DetailedJsonListsEveryChange) {
  RunResult const result = diff("detailed", "json");
  EXPECT_EQ(result.status, 1);
  auto const document = corvane::jv::readString(result.output, corvane::FileFormat::JSON);
  ASSERT_TRUE(document->root()->isArray()) << result.output;
  // Twelve changes for this pair; the first is the key_added of /toys.
  EXPECT_EQ(document->root()->arrayValue().size(), 12u);
  EXPECT_EQ(textAt(*document, "/0/type"), "key_added");
  EXPECT_EQ(textAt(*document, "/0/key"), "/toys");
  // The details of the line formats have one line per change as well.
  RunResult const unix = diff("detailed", "unix");
  // The unix form prints no header, so its newline count equals the number of changes: 12, as in
  // the JSON form.
  EXPECT_EQ(std::count(unix.output.begin(), unix.output.end(), '\n'), 12);
}

}  // namespace
