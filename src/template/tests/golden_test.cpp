// Renders the report templates in tests/data and compares with the exact texts the reports must
// have. The generators' templates are tested where they are shipped, in the generator modules.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/template/environment.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::tpl {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

// Reads the report templates from tests/data and checks that rendering them with fixed JSON data
// gives exactly the required texts. Most tests use a fresh Environment and compare the whole
// output, built line by line with lines(). The HTML diff-page tests share a fixture that registers
// the style and page templates under the names the page templates include, and builds the expected
// page head from the style template's raw text. The Markdown tests set a line-statement prefix
// before rendering, and a final test checks each template's byte size. readFixture opens the file
// in binary mode so the bytes compare unchanged, and throws std::runtime_error when the file
// cannot be opened.
std::string readFixture(std::string const& name) {
  std::ifstream in(test_support::sourcePath(CORVANE_TEMPLATE_TEST_DIR) / name, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds an expected text with '\n' between the parts and no newline after the last one, so {"a",
// "b"} gives "a\nb". A newline is added once the text has content, or when the part's content
// differs from the first part's.
std::string lines(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (auto const part : parts) {
    if (!text.empty() || part != *parts.begin()) text += '\n';
    text += part;
  }
  return text;
}

// The lines of four spaces belong to the required output. A change to whitespace handling that
// trimmed them would fail this test.
TEST(TemplateLintReports, CheckstyleOneIssue) {
  Environment env;
  auto const data = json::parse(R"({"files": [{"path": "/w/api.yaml", "issues": [
      {"line": 12, "column": 5, "severity": "error", "message": "Operation ID is not defined",
       "ruleId": "operation-id-defined"}]}]})");
  // The issue's column is in the data but never appears in the expected line: the error element
  // carries only line, severity, message and source (from ruleId).
  EXPECT_EQ(
      env.render(readFixture("checkstyle.xml.tpl"), data),
      lines(
          {R"(<?xml version="1.0" encoding="utf-8"?>)", R"(<checkstyle version="1.0.0">)",
           R"(  <file name="/w/api.yaml">)", "    ",
           R"(      <error line="12" severity="error" message="Operation ID is not defined" source="operation-id-defined"/>)",
           "    ", "  </file>", "</checkstyle>"}));
}

// Each issue adds its own error line plus one more four-space line, so two issues give three
// whitespace-only lines inside the file element against two for one issue.
TEST(TemplateLintReports, CheckstyleSecondIssueAddsLineAndBlankLine) {
  Environment env;
  auto const data = json::parse(R"({"files": [{"path": "a", "issues": [
      {"line": 1, "severity": "error", "message": "m1", "ruleId": "r1"},
      {"line": 2, "severity": "warning", "message": "m2", "ruleId": "r2"}]}]})");
  EXPECT_EQ(env.render(readFixture("checkstyle.xml.tpl"), data),
            lines({R"(<?xml version="1.0" encoding="utf-8"?>)", R"(<checkstyle version="1.0.0">)",
                   R"(  <file name="a">)", "    ",
                   R"(      <error line="1" severity="error" message="m1" source="r1"/>)", "    ",
                   R"(      <error line="2" severity="warning" message="m2" source="r2"/>)", "    ",
                   "  </file>", "</checkstyle>"}));
}

TEST(TemplateLintReports, CheckstyleWithoutIssues) {
  Environment env;
  EXPECT_EQ(
      env.render(readFixture("checkstyle.xml.tpl"), json{{"files", json::array()}}),
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<checkstyle version=\"1.0.0\"></checkstyle>");
}

// package="corvane" and time="0" are fixed in the output. tests and errors come out as 1 and 1,
// matching totalCount and issueCount, and the description becomes the failure element's body text.
TEST(TemplateLintReports, JUnitOneIssue) {
  Environment env;
  auto const data = json::parse(R"json({"title": "Linter report", "files": [{"totalCount": 1,
      "issueCount": 1, "name": "/w/api.yaml", "issues": [{"name": "corvane.operation-id-defined",
      "ruleId": "corvane.operation-id-defined", "message": "Operation ID is not defined",
      "description": "line 12, col 5, Error - Operation ID is not defined. (operation-id-defined)"}]}]})json");
  EXPECT_EQ(
      env.render(readFixture("junit.xml.tpl"), data),
      lines(
          {R"(<?xml version="1.0" encoding="utf-8"?>)", "<testsuites>",
           R"(  <testsuite package="corvane" time="0" tests="1" errors="1" name="/w/api.yaml">)",
           "    ",
           R"(      <testcase name="corvane.operation-id-defined" classname="corvane.operation-id-defined" time="0">)",
           R"(        <failure message="Operation ID is not defined">line 12, col 5, Error - Operation ID is not defined. (operation-id-defined)</failure>)",
           "      </testcase>", "    ", "  </testsuite>", "</testsuites>"}));
}

// Only the parts that depend on the data are checked, not the whole page.
TEST(TemplateLintReports, HtmlRowsPerIssue) {
  Environment env;
  auto const data = json::parse(R"({"title": "Linter report",
      "counts": {"total": 2, "errors": 1, "warnings": 1}, "files": [{"path": "a.yaml", "issues": [
      {"pos": "1:2", "severity": "error", "message": "<m&>", "ruleId": "r", "ruleDocUrl": "u/r"},
      {"pos": "3:4", "severity": "warning", "message": "w", "ruleId": "s", "ruleDocUrl": "u/s"}]}]})");
  std::string const page = env.render(readFixture("lint_report.html.tpl"), data);
  EXPECT_THAT(page, HasSubstr("      <li>Total: 2</li>\n      <li>Errors: 1</li>\n"));
  // The message "<m&>" appears as given inside its cell, so the rendering writes it without HTML
  // escaping. The severity "error" gives both the class "error" and the text "Error".
  EXPECT_THAT(page,
              HasSubstr("    <table>\n      <caption>a.yaml</caption>\n      <tbody>\n        \n"
                        "        <tr>\n          <td class=\"pos\">1:2</td>\n"
                        "          <td class=\"error\">Error</td>\n          <td><m&></td>\n"));
  // ruleDocUrl becomes the link target, and the rule id is written twice: once as plain text and
  // once as the link text.
  EXPECT_THAT(page,
              HasSubstr("          <td class=\"warning\">Warning</td>\n          <td>w</td>\n"
                        "          <td>s</td>\n          <td><a href=\"u/s\">s</a></td>\n"
                        "        </tr>\n        \n      </tbody>\n    </table>\n  </section>"));
  // The page ends at "</html>" with no newline after it.
  EXPECT_TRUE(page.ends_with("</html>"));
}

// Each page test renders a template that includes the two registered templates. SetUp must
// register them under these exact names before any render.
class TemplateHtmlDiffPages : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.include_template("html_styles.jinja", env_.parse(readFixture("page_styles.html.tpl")));
    env_.include_template("html.jinja", env_.parse(readFixture("page.html.tpl")));
  }

  // The styles fixture text is used as the expected output, so that template must render to
  // exactly its own source. The page template's text then continues up to the body's indentation.
  std::string head(std::string_view title) const {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n  <meta charset=\"utf-8\"/>\n  <title>" +
           std::string(title) + "</title>\n  " + readFixture("page_styles.html.tpl") +
           "\n</head>\n<body>\n  ";
  }

  Environment env_;
};

// The description is wrapped in a status div inside h1, followed immediately by the closing body
// and html tags.
TEST_F(TemplateHtmlDiffPages, StatusPage) {
  EXPECT_EQ(env_.render(readFixture("page_status.html.tpl"),
                        json{{"title", "Status report"}, {"description", "Breaking changes"}}),
            head("Status report") +
                "<h1><div class=\"status\">Breaking changes</div></h1>\n</body>\n</html>");
}

// Counts are supplied but nothing in the body uses them: the body holds only two line breaks.
TEST_F(TemplateHtmlDiffPages, DetailsPageBodyHoldsOnlyItsLineBreak) {
  auto const data = json::parse(R"({"title": "Detailed report", "description": "No changes",
      "counts": {"total": 0, "breaking": 0, "nonBreaking": 0, "nonFunctional": 0}})");
  EXPECT_EQ(env_.render(readFixture("page_detailed.html.tpl"), data),
            head("Detailed report") + "\n\n</body>\n</html>");
}

// Shared base data for the changelog tests, with all four operation lists empty. Tests add entries
// to a copy of it.
json emptyChangelog() {
  return json::parse(R"({"title": "Changelog", "description": "No changes",
      "counts": {"total": 0, "breaking": 0, "nonBreaking": 0, "nonFunctional": 0},
      "added": [], "removed": [], "deprecated": [], "modified": []})");
}

// The changelog page includes one more template by name, so it is registered here on top of the
// fixture's two.
TEST_F(TemplateHtmlDiffPages, ChangelogWithoutChanges) {
  env_.include_template("html_changelog_modified_operation.jinja",
                        env_.parse(readFixture("page_changelog_modified_operation.html.tpl")));
  // With every list empty, the diffs section holds only four two-space lines. The Breaking and
  // Non-breaking lines show their counts as 0.
  EXPECT_EQ(
      env_.render(readFixture("page_changelog.html.tpl"), emptyChangelog()),
      head("Changelog") +
          "<ul>\n  <li>Total: 0</li>\n  <li>Breaking changes: 0</li>\n"
          "  <li>Non-breaking changes: 0</li>\n</ul>\n<section id=\"diffs\">\n  \n  \n  \n  \n"
          "</section>\n\n</body>\n</html>");
}

TEST_F(TemplateHtmlDiffPages, ChangelogListsOperationsAndIncludesModifiedBlocksInLoop) {
  env_.include_template("html_changelog_modified_operation.jinja",
                        env_.parse(readFixture("page_changelog_modified_operation.html.tpl")));
  json data = emptyChangelog();
  // Metadata field names are listed joined with ", " in the sentence checked below.
  data["metadata"] = {"title", "license"};
  data["added"].push_back(json::parse(
      R"({"url": "/pets", "method": "get", "class": "non-breaking", "line": -1, "column": -1})"));
  // Two modified entries differ only in method. This checks that the included block renders once
  // per entry, in order, with PUT before POST.
  for (auto const* method : {"put", "post"}) {
    data["modified"].push_back(json::parse(R"({"url": "/a", "class": "breaking", "line": 3,
        "column": 4, "metadata": ["description"], "requestBody": 0,
        "parameters": {"total": 0, "added": [], "removed": [], "modified": []},
        "responses": {"total": 1, "added": ["201"], "removed": [], "modified": []},
        "security": {"total": 0, "added": 0, "removed": 0, "modified": 0}})"));
    data["modified"].back()["method"] = method;
  }
  std::string const page = env_.render(readFixture("page_changelog.html.tpl"), data);
  EXPECT_THAT(page, HasSubstr("<div>The following fields has changed: title, license</div>"));
  EXPECT_THAT(
      page,
      HasSubstr("<ul>\n    <li class=\"non-breaking\">GET /pets at (-1, -1)</li>\n    </ul>"));
  // The description line is followed directly by two whitespace-only lines and then the Responses
  // block. With parameters total 0 no Parameters heading appears, and the added response code is
  // listed.
  EXPECT_THAT(page, HasSubstr("<h3>Operations Modified</h3>\n    \n    <div class=\"breaking\">\n"
                              "      <h4>PUT /a</h4>\n      <span>at (3, 4)</span>\n"
                              "      <div>The following fields has changed: description</div>\n"
                              "      \n      \n      <div>\n        <h4>Responses</h4>\n"
                              "        <div>Added: 201</div>\n"));
  EXPECT_THAT(page, HasSubstr("    </div>\n    <div class=\"breaking\">\n      <h4>POST /a</h4>"));
  // requestBody 0 and security counts of 0 leave those blocks out completely.
  EXPECT_THAT(page, Not(HasSubstr("Request body changed")));
  EXPECT_THAT(page, Not(HasSubstr("Security requirements")));
}

class TemplateMarkdownReports : public ::testing::Test {
 protected:
  // Headings such as "## Severity" start with "##". With this prefix they stay plain text, as the
  // last test in this group shows by throwing ParseError without it.
  void SetUp() override { env_.set_line_statement("##-##-##"); }
  Environment env_;
};

TEST_F(TemplateMarkdownReports, Status) {
  EXPECT_EQ(env_.render(readFixture("status.md.tpl"), json{{"severity", "Breaking changes"}}),
            "## Severity\n\nBreaking changes\n");
}

TEST_F(TemplateMarkdownReports, ChangelogAddedAndRemoved) {
  auto const data = json::parse(R"({"added": [{"url": "/pets", "method": "get",
      "severity": "non-breaking", "line": 12, "column": 5}], "removed": [{"url": "/pets/{id}",
      "method": "delete", "severity": "breaking", "line": 40, "column": 7}], "deprecated": [],
      "modified": []})");
  // The method is upper-cased and the position is written as "(line, column)". Empty deprecated
  // and modified lists add nothing; the three newlines come between the two sections.
  EXPECT_EQ(env_.render(readFixture("changelog.md.tpl"), data),
            "## Operations Added\n\n- GET /pets at (12, 5)\n\n\n## Operations Removed\n\n"
            "- DELETE /pets/{id} at (40, 7)\n\n");
}

TEST_F(TemplateMarkdownReports, ChangelogModifiedOnly) {
  auto const data = json::parse(R"({"added": [], "removed": [], "deprecated": [],
      "modified": [{"severity": "breaking"}, {"severity": "non-functional"}]})");
  // Each modified entry contributes only its severity as a list item. The output starts with a
  // newline left over from the empty sections.
  EXPECT_EQ(env_.render(readFixture("changelog.md.tpl"), data),
            "\n## Operations Modified\n\n- breaking\n- non-functional\n\n");
}

TEST_F(TemplateMarkdownReports, ChangelogWithoutOperationsIsEmpty) {
  auto const data =
      json::parse(R"({"added": [], "removed": [], "deprecated": [], "modified": []})");
  // With all four lists empty, the output is the empty string, with no headings and no newlines.
  EXPECT_EQ(env_.render(readFixture("changelog.md.tpl"), data), "");
}

TEST_F(TemplateMarkdownReports, DefaultPrefixWouldReadHeadingsAsStatements) {
  Environment plain;
  EXPECT_THROW(plain.render(readFixture("status.md.tpl"), json{{"severity", "x"}}), ParseError);
}

// The templates have fixed sizes; a size that differs means the copy here drifted.
TEST(TemplateTexts, HaveTheirSizes) {
  // Each row pairs a fixture file with its expected size in bytes.
  struct Row {
    char const* name;
    std::size_t size;
  };
  constexpr Row kRows[] = {
      {"checkstyle.xml.tpl", 329}, {"status.md.tpl", 26}, {"changelog.md.tpl", 629}};
  for (auto const& row : kRows) {
    // Names the fixture in the failure message, since the loop is otherwise the same for every
    // row.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(readFixture(row.name).size(), row.size);
  }
}

}  // namespace
}  // namespace corvane::tpl
