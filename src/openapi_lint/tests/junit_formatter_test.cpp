// The JUnit report: whole outputs byte for byte, counts, failure texts, escaping, and every report
// parsed by xmllint.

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

// One parameterized case: name becomes the test's suffix, issues are rendered in the given order,
// and expected is the whole report text.
struct JUnitCase {
  char const* name;
  std::vector<Issue> issues;
  std::string expected;
};

// Built during static initialisation, so the data files are read before any test runs. The last
// case passes its issues out of order on purpose: the expected file fixes how files and positions
// are sorted, and which issue has no position.
std::vector<JUnitCase> const kJUnitCases = {
    {"NoIssuesClosesTheRootAtOnce",
     {},
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<testsuites></testsuites>"},
    {"OneErrorKeepsTheLoopsBlankLines",
     {makeIssue("/w/api.yaml", 12, 5, Severity::error, "Operation ID is not defined",
                "operation-id-defined")},
     test::readDataFile("junit_one_error.xml")},
    {"TwoFilesCountsOrderWarningsAndEmptyFailureWithoutPosition",
     {makeIssue("/w/b.yaml", 3, 1, Severity::warning, "Tags are not sorted", "tags-sorted"),
      makeIssueWithoutPos("/w/a.yaml", Severity::error, "Info is missing", "info-defined"),
      makeIssue("/w/a.yaml", 7, 9, Severity::warning, "Paths are not sorted", "paths-sorted"),
      makeIssue("/w/a.yaml", 7, 3, Severity::error, "Server URL is missing", "server-urls")},
     test::readDataFile("junit_two_files.xml")},
};

class JUnitReportTest : public ::testing::TestWithParam<JUnitCase> {};

// Each case must pass two checks, the exact bytes and xmllint's acceptance with exit status 0;
// xmllint's own output is printed when it fails.
TEST_P(JUnitReportTest, WritesTheExactReportAndItParses) {
  std::string const report =
      test::renderReport("junit", test::contextWithIssues(GetParam().issues));
  EXPECT_EQ(report, GetParam().expected);
  test::XmlCheck const check = test::checkWithXmllint(report);
  EXPECT_EQ(check.status, 0) << check.output;
}

// The case's name field becomes the test name, so each must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(Reports, JUnitReportTest, ::testing::ValuesIn(kJUnitCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(JUnitReport, EscapesTheMessageInAttributeAndFailureText) {
  // The message holds a tag character, an ampersand, double quotes and a control byte, all of
  // which are invalid raw inside an XML attribute or text.
  std::string const message = "Enum value <a & \"b\">\x1b[0m is not camel";
  std::string const report = test::renderReport(
      "junit", test::contextWithIssues({makeIssue("/w/<api>.yaml", 2, 4, Severity::error, message,
                                                  "schema-enum-naming")}));
  // The control byte is not copied but replaced by the bytes shown, which keeps the report well
  // formed.
  std::string const escaped =
      "Enum value &lt;a &amp; &quot;b&quot;&gt;\xEF\xBF\xBD[0m is not camel";
  EXPECT_THAT(report, HasSubstr("name=\"/w/&lt;api&gt;.yaml\">"));
  EXPECT_THAT(report, HasSubstr("<failure message=\"" + escaped + "\">line 2, col 4, Error - " +
                                escaped + ". (schema-enum-naming)</failure>"));
  test::XmlCheck const check = test::checkWithXmllint(report);
  EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
}  // namespace corvane::openapi_lint
