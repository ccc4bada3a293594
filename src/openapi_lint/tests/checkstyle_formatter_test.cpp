// The checkstyle report: whole outputs byte for byte, escaping, and every report parsed by xmllint.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lint_test_support.h"
#include "xml_report_support.h"

namespace corvane::openapi_lint {
namespace {

using test::makeIssue;
using test::makeIssueWithoutPos;
using ::testing::HasSubstr;

// One table row: the test name, the findings fed in, and the whole report expected byte for byte.
struct CheckstyleCase {
  char const* name;
  std::vector<Issue> issues;
  std::string expected;
};

// The first row shows the empty report: the XML declaration, then the root opened and closed with
// nothing between. The other rows compare against data files. The last row mixes /w/b.yaml and
// /w/B.yaml, which differ only in case, and includes one finding without a position.
std::vector<CheckstyleCase> const kCheckstyleCases = {
    {"NoIssuesClosesTheRootAtOnce",
     {},
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<checkstyle version=\"1.0.0\"></checkstyle>"},
    {"OneErrorKeepsTheLoopsBlankLines",
     {makeIssue("/w/api.yaml", 12, 5, Severity::error, "Operation ID is not defined",
                "operation-id-defined")},
     test::readDataFile("checkstyle_one_error.xml")},
    {"FilesInByteOrderIssuesByLineUnknownLast",
     {makeIssue("/w/b.yaml", 3, 1, Severity::warning, "Tags are not sorted", "tags-sorted"),
      makeIssueWithoutPos("/w/B.yaml", Severity::error, "No position", "info-defined"),
      makeIssue("/w/B.yaml", 9, 2, Severity::warning, "Late", "paths-sorted"),
      makeIssue("/w/B.yaml", 2, 7, Severity::error, "Early", "servers-defined")},
     test::readDataFile("checkstyle_two_files.xml")},
};

class CheckstyleReportTest : public ::testing::TestWithParam<CheckstyleCase> {};

// Each report is both compared exactly and parsed by xmllint, so a report that is well formed but
// different fails, and so does an exact match that is not valid XML.
TEST_P(CheckstyleReportTest, WritesTheExactReportAndItParses) {
  std::string const report =
      test::renderReport("checkstyle", test::contextWithIssues(GetParam().issues));
  EXPECT_EQ(report, GetParam().expected);
  test::XmlCheck const check = test::checkWithXmllint(report);
  // On failure the xmllint output is printed to show where parsing broke.
  EXPECT_EQ(check.status, 0) << check.output;
}

// The row name becomes the test name, so it must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Reports, CheckstyleReportTest, ::testing::ValuesIn(kCheckstyleCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(CheckstyleReport, EscapesMarkupAndReplacesForbiddenCharacters) {
  // A message quoting the linted document: markup, an entity, quotes and a control character.
  std::string const message = "Bad <name> & \"x\"\x01 'y'\ttab";
  std::string const report = test::renderReport(
      "checkstyle", test::contextWithIssues({makeIssue("/w/a&b.yaml", 4, 2, Severity::error,
                                                       message, "schema-enum-naming")}));
  // The file name is escaped just like the message.
  EXPECT_THAT(report, HasSubstr("<file name=\"/w/a&amp;b.yaml\">"));
  EXPECT_THAT(report, HasSubstr("message=\"Bad &lt;name&gt; &amp; &quot;x&quot;\xEF\xBF\xBD "
                                "'y'\ttab\" source=\"schema-enum-naming\"/>"));
  test::XmlCheck const check = test::checkWithXmllint(report);
  EXPECT_EQ(check.status, 0) << check.output;
}

TEST(CheckstyleReport, MalformedUtf8AndNoncharactersStillParse) {
  struct Row {
    char const* name;
    std::string message;
    std::string written;
  };
  // Each row gives the message fed in and the bytes expected inside the message attribute. In the
  // overlong row, each of the two bytes gets its own U+FFFD. The NUL row builds its string with an
  // explicit length of 3, because a plain literal would end at the NUL.
  std::vector<Row> const rows = {
      {"LoneContinuationByte", "a\x80z", "a\xEF\xBF\xBDz"},
      {"CutShortSequence", "a\xC3", "a\xEF\xBF\xBD"},
      {"OverlongSlash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      // How the reader keeps a lone surrogate escape: one character, so one U+FFFD.
      {"EncodedSurrogate", "\xED\xA0\x80", "\xEF\xBF\xBD"},
      {"NoncharacterFFFF", "\xEF\xBF\xBF", "\xEF\xBF\xBD"},
      {"NulByte", std::string("a\0b", 3),
       "a\xEF\xBF\xBD"
       "b"},
      {"ValidUtf8Kept",
       "Gr\xC3\xB6\xC3\x9F"
       "e \xF0\x9F\x90\xA6",
       "Gr\xC3\xB6\xC3\x9F"
       "e \xF0\x9F\x90\xA6"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    std::string const report = test::renderReport(
        "checkstyle",
        test::contextWithIssues({makeIssue("/a.json", 1, 1, Severity::error, row.message, "r")}));
    // The closing quote in the expectation makes sure nothing follows the replaced text.
    EXPECT_THAT(report, HasSubstr("message=\"" + row.written + "\""));
    test::XmlCheck const check = test::checkWithXmllint(report);
    EXPECT_EQ(check.status, 0) << check.output;
  }
}

}  // namespace
}  // namespace corvane::openapi_lint
