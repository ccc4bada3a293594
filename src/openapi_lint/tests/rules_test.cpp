// The rules on small fixtures: every expected issue by line and message, and the look-alikes that
// must pass.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_lint/context.h"
#include "corvane/openapi_lint/registry.h"
#include "lint_test_support.h"

namespace corvane::openapi_lint {
namespace {

using LineFinding = std::pair<std::size_t, std::string>;

// One run of one rule over one fixture. expected lists (line, message) pairs sorted by line; pairs
// on the same line keep the order in which the rule reports them.
struct RuleFixtureCase {
  char const* name;
  char const* ruleId;
  char const* fixture;
  std::vector<LineFinding> expected;  // by line
};

// An empty expected list means the fixture must raise no issue. Each name becomes the test's name,
// so names must be unique and usable as test names.
std::vector<RuleFixtureCase> const kRuleCases = {
    {"InfoDefinedReportsEachMissingPart",
     "info-defined",
     "info_partial.json",
     {{3, "Info summary is missing or empty"},
      {3, "Info description is missing or empty"},
      {3, "Info version is empty"}}},
    {"InfoDefinedPassesCompleteInfo", "info-defined", "info_complete.json", {}},
    {"OperationIdDefinedEverywhereButDisabled",
     "operation-id-defined",
     "operation_ids.json",
     {{7, "Operation ID is not defined"}, {16, "Operation ID is not defined"}}},
    {"TagsSortedReportsEachTagBeforeItsPredecessor",
     "tags-sorted",
     "tags_unsorted.json",
     {{7, "Tags are not sorted: A"}, {9, "Tags are not sorted: "}, {11, "Tags are not sorted: 0"}}},
    {"TagsSortedSilencedOnTheRoot", "tags-sorted", "tags_disabled_on_root.json", {}},
    {"TagsSortedNotSilencedOnATag",
     "tags-sorted",
     "tags_disabled_on_tag.json",
     {{7, "Tags are not sorted: a"}}},
};

class RuleTest : public ::testing::TestWithParam<RuleFixtureCase> {};

TEST_P(RuleTest, ReportsExpectedIssues) {
  registerStandardStuff();
  auto const readResult = openapi::checkedReadFromFile(test::fixturePath(GetParam().fixture));
  Context context;
  // readResult is declared before context, so it outlives the raw pointer that context holds.
  context.readResult = readResult.get();
  // Only this one rule runs, at warning, so every issue the context collects comes from it.
  createRule(GetParam().ruleId, Severity::warning)->run(context);
  std::vector<LineFinding> findings;
  for (Issue const& issue : context.result.issues()) {
    EXPECT_EQ(issue.ruleId, GetParam().ruleId);
    EXPECT_EQ(issue.severity, Severity::warning);
    findings.emplace_back(issue.line, issue.message);
  }
  std::stable_sort(findings.begin(), findings.end(),
                   [](LineFinding const& a, LineFinding const& b) { return a.first < b.first; });
  EXPECT_EQ(findings, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RuleTest, ::testing::ValuesIn(kRuleCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Tag names in document order, so tests can compare the order before and after a fix.
std::vector<std::string> tagNames(openapi::OpenAPI const& document) {
  std::vector<std::string> names;
  for (auto const& tag : document.tags()) names.push_back(tag->name());
  return names;
}

TEST(TagsSorted, FixSortsByBytesAndMarksTheChange) {
  registerStandardStuff();
  auto const readResult = openapi::checkedReadFromFile(test::fixturePath("tags_unsorted.json"));
  Context context;
  context.readResult = readResult.get();
  auto const rule = createRule("tags-sorted", Severity::error);
  ASSERT_TRUE(rule->autoFixable());
  rule->autoFix(context);
  // Byte order puts the empty name first, then digits, then upper case, then lower case; the
  // duplicate "a" is kept.
  EXPECT_THAT(tagNames(*readResult->openapi), ::testing::ElementsAre("", "0", "A", "a", "a", "b"));
  EXPECT_TRUE(context.documentChanged());
  // Running the check after the fix must find nothing, which shows that the fix and the check
  // agree on the order.
  rule->run(context);
  EXPECT_TRUE(context.result.issues().empty());
}

// A fix with nothing to do must neither reorder the tags nor set the change flag, both for a file
// that passes the check and for one silenced on the root.
TEST(TagsSorted, FixLeavesSortedOrDisabledListsUnmarked) {
  registerStandardStuff();
  for (char const* fixture : {"info_complete.json", "tags_disabled_on_root.json"}) {
    SCOPED_TRACE(fixture);
    auto const readResult = openapi::checkedReadFromFile(test::fixturePath(fixture));
    Context context;
    context.readResult = readResult.get();
    auto const before = tagNames(*readResult->openapi);
    createRule("tags-sorted", Severity::error)->autoFix(context);
    EXPECT_FALSE(context.documentChanged());
    EXPECT_EQ(tagNames(*readResult->openapi), before);
  }
}

}  // namespace
}  // namespace corvane::openapi_lint
