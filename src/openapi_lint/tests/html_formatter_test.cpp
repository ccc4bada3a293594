// The HTML report: the whole page byte for byte, escaping of everything it inserts, the rule
// links, and that every registered rule has the documentation section those links point at.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi_lint/registry.h"
#include "corvane/test_support/tree_paths.h"
#include "formatters/html.h"
#include "lint_test_support.h"
#include "xml_report_support.h"

namespace corvane::openapi_lint {
namespace {

using test::makeIssue;
using test::makeIssueWithoutPos;
using ::testing::HasSubstr;
using ::testing::Not;

// The golden pages name the documentation base "@DOCS@", as the build may point it anywhere.
std::string goldenPage(std::string const& name) {
  std::string page = test::readDataFile(name);
  std::string const placeholder = "@DOCS@";
  for (auto at = page.find(placeholder); at != std::string::npos; at = page.find(placeholder, at)) {
    page.replace(at, placeholder.size(), CORVANE_DOCS_BASE);
  }
  return page;
}

std::string htmlReport(std::vector<Issue> const& issues) {
  return test::renderReport("html", test::contextWithIssues(issues));
}

TEST(HtmlReport, OneErrorGivesTheWholePage) {
  EXPECT_EQ(htmlReport({makeIssue("/w/api.yaml", 12, 5, Severity::error,
                                  "Operation ID is not defined", "operation-id-defined")}),
            goldenPage("html_one_error.html"));
}

TEST(HtmlReport, NoIssuesGivesZeroCountsAndAnEmptySection) {
  EXPECT_EQ(htmlReport({}), goldenPage("html_no_issues.html"));
}

TEST(HtmlReport, LinksEachRuleToItsSectionOfTheRuleDocumentation) {
  std::string const page =
      htmlReport({makeIssue("/w/api.yaml", 1, 1, Severity::warning, "m", "operation-id-unique")});
  EXPECT_THAT(page, HasSubstr(std::string("<td><a href=\"") + CORVANE_DOCS_BASE +
                              "/rules.md#operation-id-unique\">operation-id-unique</a></td>"));
  EXPECT_EQ(ruleDocUrl("json-api/content-type"),
            std::string(CORVANE_DOCS_BASE) + "/rules.md#json-api/content-type");
}

TEST(HtmlReport, EscapesEveryInsertedText) {
  // Messages and file names quote the linted document; none of it may become markup.
  std::string const page = htmlReport(
      {makeIssue("/w/<b>&'x'.yaml", 3, 4, Severity::error,
                 "Enum value <script>alert(\"x&y\")</script> isn't camel", "schema-enum-naming")});
  EXPECT_THAT(page, HasSubstr("<caption>/w/&lt;b&gt;&amp;&#39;x&#39;.yaml</caption>"));
  EXPECT_THAT(page,
              HasSubstr("<td>Enum value &lt;script&gt;alert(&#34;x&amp;y&#34;)&lt;/script&gt; "
                        "isn&#39;t camel</td>"));
  EXPECT_THAT(page, Not(HasSubstr("<script>")));
}

TEST(HtmlReport, TablesPerFileInByteOrderRowsByPositionUnknownLast) {
  std::string const page =
      htmlReport({makeIssue("/w/b.yaml", 2, 1, Severity::warning, "In b", "tags-sorted"),
                  makeIssueWithoutPos("/w/a.yaml", Severity::warning, "Nowhere", "info-defined"),
                  makeIssue("/w/a.yaml", 9, 3, Severity::error, "Late", "paths-sorted"),
                  makeIssue("/w/a.yaml", 9, 1, Severity::warning, "Early", "servers-defined")});
  EXPECT_THAT(page, HasSubstr("<li>Total: 4</li>\n      <li>Errors: 1</li>\n"
                              "      <li>Warnings: 3</li>"));
  std::vector<std::string> const inOrder = {
      "<caption>/w/a.yaml</caption>",
      "<td class=\"pos\">9:1</td>",
      "<td class=\"warning\">Warning</td>\n          <td>Early</td>",
      "<td class=\"pos\">9:3</td>",
      "<td class=\"error\">Error</td>\n          <td>Late</td>",
      "<td class=\"pos\">0:0</td>",
      "<td>Nowhere</td>\n          <td>info-defined</td>",
      "<caption>/w/b.yaml</caption>",
      "<td>In b</td>"};
  std::size_t from = 0;
  for (std::string const& piece : inOrder) {
    SCOPED_TRACE(piece);
    std::size_t const at = page.find(piece, from);
    ASSERT_NE(at, std::string::npos);
    from = at + piece.size();
  }
}

// Every registered rule id heads a section of docs/rules.md, with an anchor named exactly as the
// id, so each report link lands on its rule.
TEST(RuleDocumentation, EveryRegisteredRuleHasItsSection) {
  auto const rules = test_support::sourcePath("docs/rules.md");
  std::ifstream in(rules);
  ASSERT_TRUE(in) << rules;
  std::stringstream text;
  text << in.rdbuf();
  std::string const document = text.str();
  registerStandardStuff();
  for (std::string const& id : registeredRuleIds()) {
    SCOPED_TRACE(id);
    EXPECT_THAT(document, HasSubstr("\n<a id=\"" + id + "\"></a>\n\n## " + id + "\n"));
  }
}

}  // namespace
}  // namespace corvane::openapi_lint
