// Counting findings and deciding failure.

#include "corvane/openapi_lint/result.h"

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "lint_test_support.h"

namespace corvane::openapi_lint {
namespace {

using test::makeIssue;

TEST(Result, CountsBySeverityAndFixability) {
  // The constructor argument is the warning limit (see maxWarnings below); it plays no part in the
  // counts checked here.
  Result result(0);
  // The last argument marks the issue fixable: the error and the first warning are fixable, "w2"
  // is not, which gives one fixable error and one fixable warning.
  result.addIssue(makeIssue("/a", 1, 1, Severity::error, "e", "r", true));
  result.addIssue(makeIssue("/a", 1, 1, Severity::warning, "w1", "r", true));
  result.addIssue(makeIssue("/a", 1, 1, Severity::warning, "w2", "r", false));
  EXPECT_EQ(result.errorCount(), 1U);
  EXPECT_EQ(result.warningCount(), 2U);
  EXPECT_EQ(result.fixableErrorCount(), 1U);
  EXPECT_EQ(result.fixableWarningCount(), 1U);
  ASSERT_EQ(result.issues().size(), 3U);
  // Issues keep the order they were added in, so the third added issue is at index 2.
  EXPECT_EQ(result.issues()[2].message, "w2");
}

// Every lint report is valid UTF-8: a lone surrogate kept from a JSON escape shows as U+FFFD.
TEST(Result, MessagesShowLoneSurrogatesAsReplacementCharacters) {
  Result result(0);
  result.addIssue(
      makeIssue("/a", 1, 1, Severity::error, "Property k\xED\xA0\x80 is bad", "r", false));
  // The stored message is the one compared, so the replacement is made when the issue is added,
  // not only when a report is written.
  EXPECT_EQ(result.issues()[0].message, "Property k\xEF\xBF\xBD is bad");
}

TEST(Result, IsFailureAgainstMaxWarnings) {
  struct Row {
    std::size_t maxWarnings;
    std::size_t warnings;
    bool withError;
    bool failure;
  };
  // The rows show the limit rule: 2 warnings against a limit of 3 pass, but 3 against 3 fail, so
  // reaching the limit is already a failure; a limit of 0 passes no warnings and fails on one; an
  // error fails even with a limit of 100.
  Row const rows[] = {{3, 2, false, false},
                      {3, 3, false, true},
                      {0, 0, false, false},
                      {0, 1, false, true},
                      {100, 0, true, true}};
  for (Row const& row : rows) {
    // Labels any failure with limit/warnings/error so the failing row can be told apart.
    SCOPED_TRACE(testing::Message()
                 << row.maxWarnings << "/" << row.warnings << "/" << row.withError);
    Result result(row.maxWarnings);
    for (std::size_t i = 0; i < row.warnings; ++i) {
      // Called without the fixable argument, so these issues take makeIssue's default for it.
      result.addIssue(makeIssue("/a", 1, 1, Severity::warning, "w", "r"));
    }
    if (row.withError) result.addIssue(makeIssue("/a", 1, 1, Severity::error, "e", "r"));
    EXPECT_EQ(result.isFailure(), row.failure);
  }
}

TEST(Issue, PositionIsUnknownByDefaultAndAfterRemoval) {
  // A default-constructed issue has no position.
  Issue issue;
  EXPECT_FALSE(issue.hasPos());
  issue.setPos(3, 4);
  EXPECT_TRUE(issue.hasPos());
  // Removing the position resets the column to Issue::kUnknown, which is what hasPos then reports
  // as missing.
  issue.removePos();
  EXPECT_FALSE(issue.hasPos());
  EXPECT_EQ(issue.column, Issue::kUnknown);
}

}  // namespace
}  // namespace corvane::openapi_lint
