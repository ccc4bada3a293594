// Recording findings: file, severity, rule, pointer, position and fixability.

#include "corvane/openapi_lint/context.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_lint/rule.h"
#include "lint_test_support.h"

namespace corvane::openapi_lint {
namespace {

// A rule that reports itself auto-fixable, so the test can see the flag copied onto the issue.
class FixableRule final : public Rule {
 public:
  FixableRule() : Rule("fixable", Severity::warning) {}
  bool autoFixable() const override { return true; }
};

class ContextTest : public ::testing::Test {
 protected:
  // Every test starts from the same parsed fixture, with the context pointing at it. readResult is
  // declared before context, so it is destroyed after it.
  ContextTest()
      : readResult(openapi::checkedReadFromFile(test::fixturePath("tags_unsorted.json"))) {
    context.fileName = "/w/tags.json";
    context.readResult = readResult.get();
  }

  std::unique_ptr<openapi::OpenAPIReadResult> readResult;
  Context context;
};

TEST_F(ContextTest, RecordsWhatTheRuleAndNodeSay) {
  FixableRule const rule;
  openapi::Tag const* const tag = readResult->openapi->tags()[1].get();
  rule.addIssue(context, "message", tag);
  ASSERT_EQ(context.result.issues().size(), 1U);
  Issue const& issue = context.result.issues()[0];
  EXPECT_EQ(issue.file, "/w/tags.json");
  // The warning severity comes from the rule's constructor, and the fixable flag from autoFixable.
  EXPECT_EQ(issue.severity, Severity::warning);
  EXPECT_EQ(issue.ruleId, "fixable");
  EXPECT_EQ(issue.message, "message");
  EXPECT_EQ(issue.jsonPointer, "#/");
  EXPECT_EQ(issue.line, 7U);
  EXPECT_EQ(issue.column, 5U);
  EXPECT_TRUE(issue.autoFixable);
  EXPECT_EQ(context.result.fixableWarningCount(), 1U);
}

TEST_F(ContextTest, NodesWithoutSourceHaveNoPosition) {
  Rule const rule("plain");
  // A tag built in code rather than read from the file, so the reader has no position for it.
  openapi::Tag unread(readResult->openapi.get(), "unread");
  // A null node is accepted and gives an issue without a position.
  rule.addIssue(context, "null node", nullptr);
  rule.addIssue(context, "unmapped node", &unread);
  for (Issue const& issue : context.result.issues()) {
    SCOPED_TRACE(issue.message);
    EXPECT_FALSE(issue.hasPos());
    EXPECT_EQ(issue.column, Issue::kUnknown);
    EXPECT_EQ(issue.jsonPointer, "#/");
    EXPECT_FALSE(issue.autoFixable);
  }
  // Mapped or not, every node gives the same pointer text.
  EXPECT_EQ(context.nodeToJsonPointer(readResult->openapi.get()), "#/");
  EXPECT_EQ(context.nodeToJsonPointer(readResult->openapi->tags()[1].get()), "#/");
}

TEST_F(ContextTest, StartDocumentForgetsFindingsAndChanges) {
  Rule const rule("plain");
  rule.addIssue(context, "old", nullptr);
  context.markDocumentChanged();
  // Clears both the issues and the changed flag, so the findings of one document do not carry over
  // into the next.
  context.startDocument();
  EXPECT_TRUE(context.result.issues().empty());
  EXPECT_EQ(context.result.errorCount(), 0U);
  EXPECT_FALSE(context.documentChanged());
}

}  // namespace
}  // namespace corvane::openapi_lint
