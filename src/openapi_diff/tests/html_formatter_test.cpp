/*
 * Renders reports with each HTML formatter into a string stream and checks fragments of the
 * resulting page. The cases cover the status headline, the details page's empty body, and the
 * changelog's counts, metadata, operations and parameters. Other cases check that document text is
 * escaped, that the wrong report kind is refused, and that the factory maps report names to
 * formatter classes.
 */
#include <sstream>
#include <typeinfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formatters/factory.h"
#include "formatters/html.h"
#include "reports/changelog.h"
#include "reports/status.h"

namespace corvane::openapi_diff {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Each formatter writes to the stream it was built on, so the stream's text after format is the
// whole page.
template <typename FormatterType>
std::string render(Report const& report) {
  std::ostringstream out;
  FormatterType(out).format(report);
  return out.str();
}

TEST(HTMLStatusFormatter, CompletePageWithTheHeadline) {
  StatusReport report;
  // A fresh report has no stats and shows "No changes"; after one non_functional update the
  // headline changes.
  std::string const empty = render<HTMLStatusFormatter>(report);
  EXPECT_THAT(empty, HasSubstr("<h1><div class=\"status\">No changes</div></h1>"));
  report.updateStats(ChangeSeverity::non_functional);
  std::string const page = render<HTMLStatusFormatter>(report);
  EXPECT_THAT(page, StartsWith("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n"));
  EXPECT_THAT(page, HasSubstr("<title>Status report</title>\n  <style>\n"));
  EXPECT_THAT(page, HasSubstr("<body>\n  <h1><div class=\"status\">Non-functional changes</div>"
                              "</h1>\n</body>\n</html>"));
  // The status page ends right at </html>, while the details and changelog pages end with a line
  // break.
  EXPECT_THAT(page, EndsWith("</html>"));
}

TEST(HTMLDetailsFormatter, EmptyBodyAndOneFinalLineBreak) {
  StatusReport report;
  report.updateStats(ChangeSeverity::breaking);
  std::string const page = render<HTMLDetailsFormatter>(report);
  EXPECT_THAT(page, HasSubstr("<title>Detailed report</title>"));
  // A breaking stat does not appear on the details page, whose body stays empty.
  EXPECT_THAT(page, EndsWith("<body>\n  \n\n</body>\n</html>\n"));
  EXPECT_THAT(page, Not(HasSubstr("Breaking")));
}

TEST(HTMLChangelogFormatter, EmptyChangelogShowsCountsAndAnEmptySection) {
  ChangelogReport report;
  std::string const page = render<HTMLChangelogFormatter>(report);
  // An empty changelog still lists all three counts at 0, but has no metadata block and no h3
  // sections.
  EXPECT_THAT(page, HasSubstr("<li>Total: 0</li>\n  <li>Breaking changes: 0</li>\n"
                              "  <li>Non-breaking changes: 0</li>"));
  EXPECT_THAT(page, Not(HasSubstr("id=\"metadata\"")));
  EXPECT_THAT(page, Not(HasSubstr("<h3>")));
  EXPECT_THAT(page, EndsWith("</html>\n"));
}

TEST(HTMLChangelogFormatter, ListsMetadataAndOperations) {
  ChangelogReport report;
  report.metadata.license = true;
  report.metadata.title = true;
  report.addedOperations.emplace_back("/pets", "get", ChangeSeverity::non_breaking, Pos{12, 5});
  report.removedOperations.emplace_back("/old", "delete", ChangeSeverity::breaking, Pos{});
  auto& modified = report.modifiedOperations.emplace_back("/pets/{id}", "put",
                                                          ChangeSeverity::breaking, Pos{30, 3});
  modified.description = true;
  modified.addedParameters.emplace_back("limit", "query", ChangeSeverity::non_breaking);
  modified.removedParameters.emplace_back("a", "query", ChangeSeverity::breaking);
  modified.removedParameters.emplace_back("b", "header", ChangeSeverity::breaking);
  modified.securityRemoved = 1;
  std::string const page = render<HTMLChangelogFormatter>(report);
  // Fields come out as title then license, though license was set first, so the order comes from
  // the formatter.
  EXPECT_THAT(page, HasSubstr("The following fields has changed: title, license</div>"));
  EXPECT_THAT(page, HasSubstr("<li class=\"non-breaking\">GET /pets at (12, 5)</li>"));
  // A default Pos prints as (-1, -1).
  EXPECT_THAT(page, HasSubstr("<li class=\"breaking\">DELETE /old at (-1, -1)</li>"));
  // A modified operation gets its own h4 heading, with the position in a span below it.
  EXPECT_THAT(page, HasSubstr("<h4>PUT /pets/{id}</h4>\n      <span>at (30, 3)</span>"));
  EXPECT_THAT(page, HasSubstr("<div>The following fields has changed: description</div>"));
  EXPECT_THAT(page, HasSubstr("<div>Added: limit</div>"));
  // Several removed parameters are joined with ", ".
  EXPECT_THAT(page, HasSubstr("<div>Removed: a, b</div>"));
  // Sections for responses and the request body appear only when those changed.
  EXPECT_THAT(page, Not(HasSubstr("<h4>Responses</h4>")));
  EXPECT_THAT(page, Not(HasSubstr("Request body changed")));
  // Security counts are printed even when zero.
  EXPECT_THAT(page, HasSubstr("Security requirements: 0 added, 1 removed, 0 modified."));
}

// Paths and names come from the documents: a page must show them, never run them.
TEST(HTMLChangelogFormatter, EscapesDocumentValues) {
  ChangelogReport report;
  report.addedOperations.emplace_back("/a/<script>alert('x')</script>", "get", ChangeSeverity::none,
                                      Pos{});
  auto& modified =
      report.modifiedOperations.emplace_back("/b&\"c\"", "post", ChangeSeverity::none, Pos{});
  modified.addedParameters.emplace_back("<img src=x>", "query", ChangeSeverity::none);
  std::string const page = render<HTMLChangelogFormatter>(report);
  EXPECT_THAT(page, Not(HasSubstr("<script>")));
  EXPECT_THAT(page, Not(HasSubstr("<img")));
  // The single quote becomes &#39; and the double quote &#34;.
  EXPECT_THAT(page, HasSubstr("/a/&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"));
  EXPECT_THAT(page, HasSubstr("POST /b&amp;&#34;c&#34;</h4>"));
  EXPECT_THAT(page, HasSubstr("Added: &lt;img src=x&gt;"));
}

TEST(HTMLChangelogFormatter, RefusesOtherReports) {
  StatusReport report;
  std::ostringstream out;
  // A status report given to the changelog formatter throws std::bad_cast before anything is
  // written.
  EXPECT_THROW(HTMLChangelogFormatter(out).format(report), std::bad_cast);
  EXPECT_EQ(out.str(), "");
}

TEST(HTMLFormatterFactory, HtmlNameGivesTheFormOfEachReport) {
  std::ostringstream out;
  // createFormatter takes the report name, then the form name; the returned object's dynamic type
  // is checked.
  EXPECT_NE(dynamic_cast<HTMLStatusFormatter*>(createFormatter("status", "html", out).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<HTMLChangelogFormatter*>(createFormatter("changelog", "html", out).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<HTMLDetailsFormatter*>(createFormatter("detailed", "html", out).get()),
            nullptr);
}

}  // namespace
}  // namespace corvane::openapi_diff
