// Each report format on hand-made findings: whole outputs compared byte for byte.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi_lint/context.h"
#include "corvane/openapi_lint/registry.h"
#include "formatters/compact.h"
#include "formatters/json.h"
#include "formatters/stylish.h"
#include "formatters/tap.h"
#include "formatters/unix.h"
#include "formatters/utils.h"
#include "formatters/visual_studio.h"
#include "lint_test_support.h"

namespace corvane::openapi_lint {
namespace {

using test::makeIssue;
using test::makeIssueWithoutPos;

// Runs registerStandardStuff before looking up the formatter by id, then returns everything the
// formatter wrote to the stream.
std::string formatWith(std::string const& formatterId, Context const& context) {
  registerStandardStuff();
  std::ostringstream out;
  createFormatter(formatterId, out)->format(context);
  return out.str();
}

// Fills a default Context's result with the given findings, in order; nothing else is set.
Context contextWith(std::vector<Issue> const& issues) {
  Context context;
  for (Issue const& issue : issues) context.result.addIssue(issue);
  return context;
}

// Used by the compact, unix, visualstudio, tap and json rows, and by the stylish stream-state
// test.
Issue const kOperationIdError = makeIssue("/w/api.yaml", 12, 5, Severity::error,
                                          "Operation ID is not defined", "operation-id-defined");

// formatter is the id passed to createFormatter; expected is the whole output.
struct ReportCase {
  char const* name;
  char const* formatter;
  std::vector<Issue> issues;
  char const* expected;
};

// With no findings, each format behaves its own way: stylish writes one newline, tap still writes
// its header and a 1..0 plan, and json writes an empty array. In the stylish rows, issues come
// sorted by line. The position is right-aligned to the widest one, so " 9:1" sits under "12:5",
// and severity and message are padded to the longest. Padding counts bytes, so the two-byte ä gets
// one space where its display width would call for two. The line formats add a full stop even
// after an existing one, and write 0:0 when there is no position.
std::vector<ReportCase> const kReportCases = {
    {"StylishEmptyIsOneNewline", "stylish", {}, "\n"},
    {"CompactEmptyIsNothing", "compact", {}, ""},
    {"UnixEmptyIsNothing", "unix", {}, ""},
    {"VisualStudioEmptyIsNothing", "visualstudio", {}, ""},
    {"TapEmptyHasHeaderAndPlan", "tap", {}, "TAP version 14\n1..0\n"},
    {"JsonEmptyIsEmptyArray", "json", {}, "[\n\n]\n\n"},
    {"StylishOneError",
     "stylish",
     {makeIssue("/w/api.yaml", 12, 5, Severity::error, "M", "r")},
     "/w/api.yaml\n"
     "  \x1b[2;37m12:5  \x1b[0;31merror\x1b[0m  M  \x1b[2;37mr\n"
     "\n"
     "  \x1b[0m1 issues (1 errors, 0 warnings)\n"
     "\n"},
    {"StylishWidthsAcrossErrorAndWarning",
     "stylish",
     {makeIssue("/w/api.yaml", 12, 5, Severity::error, "M", "r"),
      makeIssue("/w/api.yaml", 9, 1, Severity::warning, "Long", "x")},
     "/w/api.yaml\n"
     "  \x1b[2;37m 9:1  \x1b[0;33mwarning\x1b[0m  Long  \x1b[2;37mx\n"
     "  \x1b[2;37m12:5  \x1b[0;31merror  \x1b[0m  M     \x1b[2;37mr\n"
     "\n"
     "  \x1b[0m2 issues (1 errors, 1 warnings)\n"
     "\n"},
    {"StylishNoPositionPartWithoutPosition",
     "stylish",
     {makeIssue("/a.json", 3, 7, Severity::error, "A", "ra"),
      makeIssueWithoutPos("/a.json", Severity::error, "B", "rb")},
     "/a.json\n"
     "  \x1b[2;37m3:7  \x1b[0;31merror\x1b[0m  A  \x1b[2;37mra\n"
     "  \x1b[0;31merror\x1b[0m  B  \x1b[2;37mrb\n"
     "\n"
     "  \x1b[0m2 issues (2 errors, 0 warnings)\n"
     "\n"},
    {"StylishFixableSummary",
     "stylish",
     {makeIssue("/a.json", 1, 1, Severity::error, "A", "r", true),
      makeIssue("/a.json", 2, 1, Severity::error, "B", "r", true)},
     "/a.json\n"
     "  \x1b[2;37m1:1  \x1b[0;31merror\x1b[0m  A  \x1b[2;37mr\n"
     "  \x1b[2;37m2:1  \x1b[0;31merror\x1b[0m  B  \x1b[2;37mr\n"
     "\n"
     "  \x1b[0m2 issues (2 errors, 0 warnings)\n"
     "  2 errors, 0 warnings are potentially auto-fixable\n"
     "\n"},
    {"StylishPadsUtf8ByBytes",
     "stylish",
     {makeIssue("/a.json", 1, 1, Severity::error, "\xc3\xa4", "r"),
      makeIssue("/a.json", 2, 1, Severity::error, "abc", "r")},
     "/a.json\n"
     "  \x1b[2;37m1:1  \x1b[0;31merror\x1b[0m  \xc3\xa4   \x1b[2;37mr\n"
     "  \x1b[2;37m2:1  \x1b[0;31merror\x1b[0m  abc  \x1b[2;37mr\n"
     "\n"
     "  \x1b[0m2 issues (2 errors, 0 warnings)\n"
     "\n"},
    {"CompactOneError",
     "compact",
     {kOperationIdError},
     "/w/api.yaml: line 12, col 5, Error - Operation ID is not defined. (operation-id-defined)\n"
     "\n1 problems\n"},
    {"UnixOneError",
     "unix",
     {kOperationIdError},
     "/w/api.yaml:12:5: Operation ID is not defined. [Error/operation-id-defined]\n\n1 problems\n"},
    {"VisualStudioOneError",
     "visualstudio",
     {kOperationIdError},
     "/w/api.yaml(12,5): error operation-id-defined : Operation ID is not defined.\n"},
    {"LineFormatsWarningsAndFullStops",
     "compact",
     {makeIssue("/a.json", 1, 2, Severity::warning, "Ends.", "r")},
     "/a.json: line 1, col 2, Warning - Ends.. (r)\n\n1 problems\n"},
    {"UnixWarningAndZeroForNoPosition",
     "unix",
     {makeIssueWithoutPos("/a(1):b.json", Severity::warning, "x [y]", "r")},
     "/a(1):b.json:0:0: x [y]. [Warning/r]\n\n1 problems\n"},
    {"VisualStudioWarningAndZeroForNoPosition",
     "visualstudio",
     {makeIssueWithoutPos("/a.json", Severity::warning, "x", "r")},
     "/a.json(0,0): warning r : x.\n"},
    {"UnixFilesInByteOrderIssuesByPlace",
     "unix",
     {makeIssue("/a/z.yaml", 1, 1, Severity::error, "z", "r"),
      makeIssue("/a/B.yaml", 3, 7, Severity::error, "b37", "r"),
      makeIssue("/a/B.yaml", 3, 2, Severity::error, "b32", "r")},
     "/a/B.yaml:3:2: b32. [Error/r]\n"
     "/a/B.yaml:3:7: b37. [Error/r]\n"
     "/a/z.yaml:1:1: z. [Error/r]\n"
     "\n3 problems\n"},
    {"TapErrorAndWarningWithoutPosition",
     "tap",
     {kOperationIdError,
      makeIssueWithoutPos("/w/api.yaml", Severity::warning, "Tags are not sorted", "tags-sorted")},
     "TAP version 14\n"
     "1..1\n"
     "not ok - /w/api.yaml\n"
     "  ---\n"
     "  errorCount: 1\n"
     "  issues:\n"
     "  - column: 5\n"
     "    line: 12\n"
     "    message: Operation ID is not defined\n"
     "    ruleId: operation-id-defined\n"
     "    severity: error\n"
     "  - message: Tags are not sorted\n"
     "    ruleId: tags-sorted\n"
     "    severity: warning\n"
     "  severity: error\n"
     "  warningCount: 1\n"
     "  \n"
     "  ...\n"},
    {"TapWarningsOnlyFileAndTwoFiles",
     "tap",
     {makeIssue("/b.json", 1, 1, Severity::warning, "w", "r"),
      makeIssue("/a.json", 1, 1, Severity::error, "e", "r")},
     "TAP version 14\n"
     "1..2\n"
     "not ok - /a.json\n"
     "  ---\n"
     "  errorCount: 1\n"
     "  issues:\n"
     "  - column: 1\n"
     "    line: 1\n"
     "    message: e\n"
     "    ruleId: r\n"
     "    severity: error\n"
     "  severity: error\n"
     "  warningCount: 0\n"
     "  \n"
     "  ...\n"
     "not ok - /b.json\n"
     "  ---\n"
     "  errorCount: 0\n"
     "  issues:\n"
     "  - column: 1\n"
     "    line: 1\n"
     "    message: w\n"
     "    ruleId: r\n"
     "    severity: warning\n"
     "  severity: warning\n"
     "  warningCount: 1\n"
     "  \n"
     "  ...\n"},
    {"JsonOneError",
     "json",
     {kOperationIdError},
     "[\n"
     "  {\n"
     "    \"filePath\": \"/w/api.yaml\",\n"
     "    \"messages\": [\n"
     "      {\n"
     "        \"column\": 5,\n"
     "        \"line\": 12,\n"
     "        \"message\": \"Operation ID is not defined\",\n"
     "        \"ruleId\": \"operation-id-defined\",\n"
     "        \"severity\": \"error\"\n"
     "      }\n"
     "    ]\n"
     "  }\n"
     "]\n"
     "\n"},
    {"JsonWarningWithoutPositionAndEscapes",
     "json",
     {makeIssueWithoutPos("/a.json", Severity::warning, "say \"hi\"\\", "r")},
     "[\n"
     "  {\n"
     "    \"filePath\": \"/a.json\",\n"
     "    \"messages\": [\n"
     "      {\n"
     "        \"message\": \"say \\\"hi\\\"\\\\\",\n"
     "        \"ruleId\": \"r\",\n"
     "        \"severity\": \"warning\"\n"
     "      }\n"
     "    ]\n"
     "  }\n"
     "]\n"
     "\n"},
};

class ReportTest : public ::testing::TestWithParam<ReportCase> {};

// Beyond the text layout, the expectations fix several rules. Tap plans one test per file and
// marks each file not ok, even when it has warnings only. It names a file's severity after its
// worst finding and lists keys alphabetically. Json and tap leave out line and column for a
// finding without a position. Json escapes quotes and backslashes. Files come in byte order, so
// /a/B.yaml precedes /a/z.yaml.
TEST_P(ReportTest, WritesExactReport) {
  Context const context = contextWith(GetParam().issues);
  EXPECT_EQ(formatWith(GetParam().formatter, context), GetParam().expected);
}

// Test names come from the rows, so each row name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Formats, ReportTest, ::testing::ValuesIn(kReportCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Group entries are indexes into the context's issue list: (3,7) is 0, (3,2) is 1, the
// positionless one is 2 and (1,9) is 3. Ordering by line, then column, gives 3, 1, 0, and the
// unknown position 2 goes last.
TEST(SortIssues, OrdersByLineThenColumnWithUnknownLast) {
  Context const context = contextWith({makeIssue("/a", 3, 7, Severity::error, "", "r"),
                                       makeIssue("/a", 3, 2, Severity::error, "", "r"),
                                       makeIssueWithoutPos("/a", Severity::error, "", "r"),
                                       makeIssue("/a", 1, 9, Severity::error, "", "r")});
  IssueGroups groups;
  sortIssues(context, groups);
  ASSERT_EQ(groups.size(), 1U);
  EXPECT_THAT(groups["/a"], ::testing::ElementsAre(3, 1, 0, 2));
}

// sortIssues adds to the map rather than replacing it, so the empty /z entry survives next to /a.
TEST(SortIssues, KeepsEntriesAlreadyInTheMap) {
  Context const context = contextWith({makeIssue("/a", 1, 1, Severity::error, "", "r")});
  IssueGroups groups{{"/z", {}}};
  sortIssues(context, groups);
  EXPECT_EQ(groups.size(), 2U);
}

// Checks the stream state StylishFormatter leaves behind on the stream it was given.
TEST(StylishFormatter, LeavesLeftAdjustmentAndSpaceFill) {
  Context const context = contextWith({kOperationIdError});
  std::ostringstream out;
  out.fill('*');
  StylishFormatter(out).format(context);
  // The caller's '*' fill is not restored; after formatting, the stream keeps a space fill and
  // left adjustment.
  EXPECT_EQ(out.fill(), ' ');
  // Left adjustment is tested as a single bit, since other flags may be set as well.
  EXPECT_TRUE((out.flags() & std::ios_base::left) != 0);
}

}  // namespace
}  // namespace corvane::openapi_lint
