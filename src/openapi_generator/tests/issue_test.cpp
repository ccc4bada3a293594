/*
 * Checks the rows that print writes for a list of issues, by capturing its output through a
 * temporary stdio file. The rows are sorted by line, column and then severity, with a stable order
 * for ties. Positions and severity names are padded to the widest present. Each row is coloured by
 * severity, and control bytes in messages are escaped.
 */
#include "corvane/openapi_generator/issue.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane::openapi_generator {
namespace {

using std::string_literals::operator""s;

// What print writes, through a temporary stdio stream.
std::string printed(std::vector<Issue> const& issues) {
  // print writes to a FILE*, so a temporary file collects the output, is rewound and is read back.
  std::FILE* stream = std::tmpfile();
  print(issues, stream);
  std::rewind(stream);
  std::string text;
  // c is an int, so EOF stays apart from a byte that reads as 0xFF.
  for (int c; (c = std::fgetc(stream)) != EOF;) text += static_cast<char>(c);
  std::fclose(stream);
  return text;
}

// ANSI colour codes: Info rows are white, Warning yellow, and Error and Fatal red, each row ending
// with a reset.
std::string const kWhite = "\x1b[37m";
std::string const kYellow = "\x1b[33m";
std::string const kRed = "\x1b[31m";
std::string const kReset = "\x1b[0m";

struct PrintCase {
  char const* name;
  std::vector<Issue> issues;
  std::string expected;
};

// Padding follows the widest entry. "3:7" makes the position 3 wide, and "Warning" pads "Error"
// and "Info" to 7. A list with only Info keeps 4. An unknown position (-1, -1) sorts first and
// prints as spaces. When no issue has a position, the column is left out.
PrintCase const kPrintCases[] = {
    {"EmptyListPrintsNothing", {}, ""},
    {"SortedByLineColumnAndSeverityThenAligned",
     {{IssueSeverity::Warning, "w", {3, 7}},
      {IssueSeverity::Info, "i", {3, 7}},
      {IssueSeverity::Error, "e", {1, 2}}},
     kRed + "1:2 Error   e\n" + kReset + kWhite + "3:7 Info    i\n" + kReset + kYellow +
         "3:7 Warning w\n" + kReset},
    {"EqualIssuesKeepTheirOrder",
     {{IssueSeverity::Fatal, "collected first", {2, 1}},
      {IssueSeverity::Fatal, "then this", {2, 1}}},
     kRed + "2:1 Fatal collected first\n" + kReset + kRed + "2:1 Fatal then this\n" + kReset},
    {"InfoOnlyUsesFourColumns",
     {{IssueSeverity::Info, "a", {10, 1}}, {IssueSeverity::Info, "b", {9, 12}}},
     kWhite + "9:12 Info b\n" + kReset + kWhite + "10:1 Info a\n" + kReset},
    {"UnknownPositionSortsFirstWithABlankPosition",
     {{IssueSeverity::Info, "a", {1, 1}}, {IssueSeverity::Warning, "b", {-1, -1}}},
     kYellow + "    Warning b\n" + kReset + kWhite + "1:1 Info    a\n" + kReset},
    // A count printed after the findings it sums up, say.
    {"NoPositionAtAllLeavesOutTheColumn",
     {{IssueSeverity::Warning, "2 operations without a declared tag got no route", {-1, -1}}},
     kYellow + "Warning 2 operations without a declared tag got no route\n" + kReset},
    // A name from the document may hold a NUL or a line break; the row shows them.
    {"ControlBytesOfTheMessageAreEscaped",
     {{IssueSeverity::Error, "Parameter 'q\0x\n' has no schema"s, {1, 5}}},
     kRed + "1:5 Error Parameter 'q\\u0000x\\u000A' has no schema\n" + kReset},
};

class IssuePrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(IssuePrintTest, PrintsOneColouredAlignedRowPerIssue) {
  // The exact bytes are compared, so colours, padding and line ends must all match.
  EXPECT_EQ(printed(GetParam().issues), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, IssuePrintTest, ::testing::ValuesIn(kPrintCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator
