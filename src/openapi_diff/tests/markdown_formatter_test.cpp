/*
 * Renders reports with the Markdown formatters and compares the exact text. It then passes
 * changelog output through md4c's GitHub dialect to check that document paths render as their own
 * characters. htmlText builds the expected escaped text from the raw path, so each case can be
 * matched as a whole string. Other cases cover status headlines, modified and deprecated
 * operations, empty output, refusal of other report kinds and the factory mapping.
 */
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <md4c-html.h>

#include "formatters/factory.h"
#include "formatters/markdown.h"
#include "reports/changelog.h"
#include "reports/status.h"

namespace corvane::openapi_diff {
namespace {

// Each formatter writes to the stream it was built on, and the stream's text is the whole output.
template <typename FormatterType>
std::string renderMarkdown(Report const& report) {
  std::ostringstream out;
  FormatterType(out).format(report);
  return out.str();
}

TEST(MarkdownStatusFormatter, PrintsTheHeadlineUnderSeverity) {
  StatusReport report;
  // The headline sits under a fixed "## Severity" heading, with a blank line between.
  EXPECT_EQ(renderMarkdown<MarkdownStatusFormatter>(report), "## Severity\n\nNo changes\n");
  report.updateStats(ChangeSeverity::breaking);
  EXPECT_EQ(renderMarkdown<MarkdownStatusFormatter>(report), "## Severity\n\nBreaking changes\n");
}

TEST(MarkdownChangelogFormatter, PrintsOneSectionPerNonEmptyList) {
  ChangelogReport report;
  report.addedOperations.emplace_back("/pets", "get", ChangeSeverity::non_breaking, Pos{12, 5});
  report.removedOperations.emplace_back("/pets/{id}", "delete", ChangeSeverity::breaking,
                                        Pos{40, 7});
  // Each non-empty list gets a heading and one item per operation, and each section ends with a
  // blank line.
  EXPECT_EQ(renderMarkdown<MarkdownChangelogFormatter>(report),
            "## Operations Added\n\n- GET /pets at (12, 5)\n\n\n"
            "## Operations Removed\n\n- DELETE /pets/{id} at (40, 7)\n\n");
}

TEST(MarkdownChangelogFormatter, ModifiedAndDeprecatedOperations) {
  ChangelogReport report;
  report.modifiedOperations.emplace_back("/a", "get", ChangeSeverity::breaking, Pos{});
  // The modified section starts with a blank line, and its item shows only the severity.
  EXPECT_EQ(renderMarkdown<MarkdownChangelogFormatter>(report),
            "\n## Operations Modified\n\n- breaking\n\n");
  ChangelogReport deprecated;
  deprecated.deprecatedOperations.emplace_back("/a", "post", ChangeSeverity::none, Pos{});
  // The deprecated section also starts with a blank line; a default Pos prints as (-1, -1).
  EXPECT_EQ(renderMarkdown<MarkdownChangelogFormatter>(deprecated),
            "\n## Operations Deprecated\n\n- POST /a at (-1, -1)\n\n");
}

// The HTML that a GitHub-flavoured Markdown renderer makes of the text.
std::string renderedHtml(std::string const& markdown) {
  std::string html;
  // md_html passes its output in pieces to the callback, which appends each one to the string
  // given as userdata. The last argument sets no renderer flags.
  md_html(
      markdown.data(), static_cast<MD_SIZE>(markdown.size()),
      [](MD_CHAR const* text, MD_SIZE size, void* out) {
        static_cast<std::string*>(out)->append(text, size);
      },
      &html, MD_DIALECT_GITHUB, 0);
  return html;
}

// Escapes the four characters the expected HTML shows escaped; every other character, the single
// quote included, passes through.
std::string htmlText(std::string_view text) {
  std::string escaped;
  for (char const c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Paths are document text: rendered, each one shows as exactly its characters, with no link,
// emphasis, code, raw HTML or autolink made of it.
TEST(MarkdownChangelogFormatter, PathsRenderAsTheirOwnText) {
  // The cases cover raw HTML, link syntax, emphasis, code spans, strikethrough, bare URLs, www and
  // email autolinks, entity references, backslashes and braces.
  for (std::string const path :
       {"/<script>alert(\"x\")</script>&'", "/[click](javascript:alert(1))", "/a/**b**/_c_",
        "/`code`/~~gone~~", "/see https://example.com/x", "/see www.example.com", "/me@example.com",
        "/&amp;/&#60;", "/back\\slash*", "/pets/{id}.json"}) {
    ChangelogReport report;
    report.addedOperations.emplace_back(path, "get", ChangeSeverity::non_breaking, Pos{1, 2});
    EXPECT_EQ(
        renderedHtml(renderMarkdown<MarkdownChangelogFormatter>(report)),
        "<h2>Operations Added</h2>\n<ul>\n<li>GET " + htmlText(path) + " at (1, 2)</li>\n</ul>\n")
        << path;
  }
}

// A line break in a path would end the list item and start a heading of the document's own.
TEST(MarkdownChangelogFormatter, ControlCharactersStayInTheItem) {
  ChangelogReport report;
  report.addedOperations.emplace_back("/a\n# b", "get", ChangeSeverity::non_breaking, Pos{1, 2});
  std::string const markdown = renderMarkdown<MarkdownChangelogFormatter>(report);
  // The line break is written as &#10; and the # is escaped with a backslash. Rendered, the item
  // holds the line break and a literal #.
  EXPECT_EQ(markdown, "## Operations Added\n\n- GET /a&#10;\\# b at (1, 2)\n\n");
  EXPECT_EQ(renderedHtml(markdown),
            "<h2>Operations Added</h2>\n<ul>\n<li>GET /a\n# b at (1, 2)</li>\n</ul>\n");
}

// Characters without a meaning inside a line stay as they are, so common paths read plainly.
TEST(MarkdownChangelogFormatter, PlainPathsStayReadable) {
  ChangelogReport report;
  report.addedOperations.emplace_back("/pets/{pet-id}/photos", "get", ChangeSeverity::non_breaking,
                                      Pos{1, 2});
  // Braces and hyphens are written as they are.
  EXPECT_EQ(renderMarkdown<MarkdownChangelogFormatter>(report),
            "## Operations Added\n\n- GET /pets/{pet-id}/photos at (1, 2)\n\n");
}

TEST(MarkdownChangelogFormatter, NothingWithoutOperations) {
  ChangelogReport report;
  report.metadata.title = true;
  report.addedServers.push_back("https://a");
  // Metadata and servers alone produce no output at all.
  EXPECT_EQ(renderMarkdown<MarkdownChangelogFormatter>(report), "");
}

TEST(MarkdownChangelogFormatter, RefusesOtherReports) {
  StatusReport report;
  std::ostringstream out;
  // A status report throws std::bad_cast before anything is written.
  EXPECT_THROW(MarkdownChangelogFormatter(out).format(report), std::bad_cast);
  EXPECT_EQ(out.str(), "");
}

TEST(MarkdownDetailsFormatter, PrintsNothing) {
  ChangelogReport report;
  report.updateStats(ChangeSeverity::breaking);
  // The details form writes nothing, even for a report with a breaking stat.
  EXPECT_EQ(renderMarkdown<MarkdownDetailsFormatter>(report), "");
}

TEST(MarkdownFormatterFactory, MarkdownNameGivesTheFormOfEachReport) {
  std::ostringstream out;
  // createFormatter takes the report name, then the form name; the returned object's dynamic type
  // is checked.
  EXPECT_NE(
      dynamic_cast<MarkdownStatusFormatter*>(createFormatter("status", "markdown", out).get()),
      nullptr);
  EXPECT_NE(dynamic_cast<MarkdownChangelogFormatter*>(
                createFormatter("changelog", "markdown", out).get()),
            nullptr);
  EXPECT_NE(
      dynamic_cast<MarkdownDetailsFormatter*>(createFormatter("detailed", "markdown", out).get()),
      nullptr);
}

}  // namespace
}  // namespace corvane::openapi_diff
