#include <sstream>
#include <typeinfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formatters/factory.h"
#include "formatters/markdown.h"
#include "reports/changelog.h"
#include "reports/status.h"

namespace corvane::openapi_diff {
namespace {

template <typename FormatterType>
std::string render(Report const& report) {
  std::ostringstream out;
  FormatterType(out).format(report);
  return out.str();
}

TEST(MarkdownStatusFormatter, PrintsTheHeadlineUnderSeverity) {
  StatusReport report;
  EXPECT_EQ(render<MarkdownStatusFormatter>(report), "## Severity\n\nNo changes\n");
  report.updateStats(ChangeSeverity::breaking);
  EXPECT_EQ(render<MarkdownStatusFormatter>(report), "## Severity\n\nBreaking changes\n");
}

TEST(MarkdownChangelogFormatter, PrintsOneSectionPerNonEmptyList) {
  ChangelogReport report;
  report.addedOperations.emplace_back("/pets", "get", ChangeSeverity::non_breaking, Pos{12, 5});
  report.removedOperations.emplace_back("/pets/{id}", "delete", ChangeSeverity::breaking,
                                        Pos{40, 7});
  EXPECT_EQ(render<MarkdownChangelogFormatter>(report),
            "## Operations Added\n\n- GET /pets at (12, 5)\n\n\n"
            "## Operations Removed\n\n- DELETE /pets/{id} at (40, 7)\n\n");
}

TEST(MarkdownChangelogFormatter, ModifiedAndDeprecatedOperations) {
  ChangelogReport report;
  report.modifiedOperations.emplace_back("/a", "get", ChangeSeverity::breaking, Pos{});
  EXPECT_EQ(render<MarkdownChangelogFormatter>(report),
            "\n## Operations Modified\n\n- breaking\n\n");
  ChangelogReport deprecated;
  deprecated.deprecatedOperations.emplace_back("/a", "post", ChangeSeverity::none, Pos{});
  EXPECT_EQ(render<MarkdownChangelogFormatter>(deprecated),
            "\n## Operations Deprecated\n\n- POST /a at (-1, -1)\n\n");
}

TEST(MarkdownChangelogFormatter, EscapesMarkupFromTheDocument) {
  ChangelogReport report;
  report.addedOperations.emplace_back("/<script>alert(\"x\")</script>&'", "get",
                                      ChangeSeverity::non_breaking, Pos{1, 2});
  EXPECT_EQ(
      render<MarkdownChangelogFormatter>(report),
      "## Operations Added\n\n- GET /&lt;script&gt;alert(&#34;x&#34;)&lt;/script&gt;&amp;&#39; "
      "at (1, 2)\n\n");
}

TEST(MarkdownChangelogFormatter, NothingWithoutOperations) {
  ChangelogReport report;
  report.metadata.title = true;
  report.addedServers.push_back("https://a");
  EXPECT_EQ(render<MarkdownChangelogFormatter>(report), "");
}

TEST(MarkdownChangelogFormatter, RefusesOtherReports) {
  StatusReport report;
  std::ostringstream out;
  EXPECT_THROW(MarkdownChangelogFormatter(out).format(report), std::bad_cast);
  EXPECT_EQ(out.str(), "");
}

TEST(MarkdownDetailsFormatter, PrintsNothing) {
  ChangelogReport report;
  report.updateStats(ChangeSeverity::breaking);
  EXPECT_EQ(render<MarkdownDetailsFormatter>(report), "");
}

TEST(MarkdownFormatterFactory, MarkdownNameGivesTheFormOfEachReport) {
  std::ostringstream out;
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
