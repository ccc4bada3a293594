/*
 * Exercises Regex on ECMAScript-style patterns, where search finds a match anywhere and matches
 * must cover the whole subject. Further tests cover Unicode property classes, subjects that are
 * not valid UTF-8, and rejected patterns with their offsets. Others cover a limit error instead of
 * runaway backtracking, large subjects, find with groups and a start offset, literal replaceAll,
 * and matching from several threads. Each test builds its Regex objects directly and compares them
 * with fixed expectations.
 */
#include "corvane/foundation/regex.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// One row: the pattern, the subject, and whether search and the whole match are each expected to
// succeed.
struct MatchCase {
  char const* pattern;
  std::string subject;
  bool search;
  bool whole;
};

TEST(RegexTest, SearchAndWholeMatchFollowEcmaScriptRules) {
  std::vector<MatchCase> const cases = {
      {"^a+$", "aaa", true, true},
      {"a+", "baaa", true, false},
      {"b", "abc", true, false},
      {"abc", "abc", true, true},
      {"", "", true, true},
      {"", "x", true, false},
      // Alternation must still cover the whole subject when a shorter branch comes first.
      {"a|ab", "ab", true, true},
      // `$` is the very end only, never before a final newline.
      {"a$", "a\n", false, false},
      // `\d` and `\w` stay ASCII while `\p{...}` sees code points.
      {"^\\p{Letter}+$", "\xCF\x80", true, true},
      {"^\\p{L}\\P{Letter}$", "\xCF\x80-", true, true},
      {"^\\p{gc=Lu}\\p{General_Category=Lowercase_Letter}$", "Ab", true, true},
      {"^\\p{Script=Greek}$", "\xCF\x80", true, true},
      {"^[\\p{Decimal_Number}]$", "7", true, true},
      // An escaped backslash keeps the following text literal.
      {"^\\\\p\\{Letter\\}$", "\\p{Letter}", true, true},
      {"\\d", "\xD9\xA3", false, false},
      {"^\\w+$", "\xC3\xA9", false, false},
      {"^\\w+$", "a_1", true, true},
      // ECMAScript escapes for code points.
      {"^\\u00e9$", "\xC3\xA9", true, true},
      {"^\\x41$", "A", true, true},
      {"^.$", "\xE2\x82\xAC", true, true},
      {"^[a-z]{2,3}-\\d+$", "ab-12", true, true},
      {"(?<year>\\d{4})", "in 2024", true, false},
      {"^/users/\\{id\\}$", "/users/{id}", true, true},
  };
  // The trace names both the pattern and the subject, since several rows share the same pattern or
  // subject.
  for (auto const& c : cases) {
    SCOPED_TRACE(std::string("pattern ") + c.pattern + " subject " + c.subject);
    // Built anew for each row, so a pattern that fails to compile throws out of the test instead
    // of passing silently.
    Regex const regex(c.pattern);
    EXPECT_EQ(regex.search(c.subject), c.search);
    EXPECT_EQ(regex.matches(c.subject), c.whole);
  }
}

// The subject holds bytes that are not valid UTF-8. Search still finds "cd" and "^ab", and the
// whole match of "^.+$" is false without any error. replaceAll swaps the one "b" and copies the
// invalid bytes through unchanged.
TEST(RegexTest, InvalidUtf8InSubjectAnswersWithoutError) {
  std::string const subject = "ab\xFF\xC3(cd\x80";
  Regex const search("cd");
  EXPECT_TRUE(search.search(subject));
  EXPECT_FALSE(search.matches(subject));
  EXPECT_FALSE(Regex("^.+$").matches(subject));
  EXPECT_TRUE(Regex("^ab").search(subject));
  EXPECT_EQ(Regex("b").replaceAll(subject, "B"), "aB\xFF\xC3(cd\x80");
}

// The offset counts bytes from the start of the pattern: "(" is reported at 1, its end, and "*a"
// at 0, the quantifier itself.
TEST(RegexTest, RejectedPatternsThrowRegexErrorWithOffset) {
  struct Case {
    char const* pattern;
    char const* message;
  };
  std::vector<Case> const cases = {
      {"(", "Invalid regular expression at offset 1: missing closing parenthesis"},
      {"[a-", "Invalid regular expression at offset 3: missing terminating ] for character class"},
      {"a{2,1}", "Invalid regular expression at offset 5: numbers out of order in {} quantifier"},
      {"*a",
       "Invalid regular expression at offset 0: quantifier does not follow a repeatable item"},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The constructor must throw; ADD_FAILURE marks the row as failed if it does not, and the
    // catch compares the exact message.
    try {
      Regex const regex(c.pattern);
      ADD_FAILURE() << "no exception";
    } catch (RegexError const& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  // A pattern that is not valid UTF-8 is refused as well.
  EXPECT_THROW(Regex("\xFF"), RegexError);
  // Callers that only know std::runtime_error still catch it.
  EXPECT_THROW(Regex("("), std::runtime_error);
}

// With 40 a's followed by "!", the nested quantifier has exponentially many ways to split the a's
// before it fails. search must throw RegexLimitError with its fixed message, and matches need only
// throw some RegexError.
TEST(RegexTest, CatastrophicBacktrackingFailsInsteadOfHanging) {
  Regex const regex("^(a+)+$");
  std::string const subject = std::string(40, 'a') + "!";
  try {
    (void)regex.search(subject);
    ADD_FAILURE() << "no exception";
  } catch (RegexLimitError const& error) {
    EXPECT_STREQ(error.what(), "Regular expression too complex for the subject");
  }
  EXPECT_THROW((void)regex.matches(subject), RegexError);
  // The same pattern still answers on subjects it can handle.
  EXPECT_TRUE(regex.matches(std::string(40, 'a')));
}

// Subjects of 200,000 bytes. find of "b" in tail reports begin 200000, just past the a's, and
// removing every "a" leaves an empty string.
TEST(RegexTest, LargeSubjectsAnswer) {
  std::string const subject = std::string(200'000, 'a');
  std::string const tail = subject + "b";
  Regex const plus("^a+$");
  EXPECT_TRUE(plus.matches(subject));
  EXPECT_TRUE(plus.search(subject));
  EXPECT_FALSE(plus.matches(tail));
  // Nested groups repeated per character: the old recursive engine overflowed its stack here.
  Regex const nested("^(?:(a)|b)*$");
  EXPECT_TRUE(nested.matches(subject));
  Regex const alternation("^(a|b)*c$");
  EXPECT_FALSE(alternation.matches(subject));
  EXPECT_TRUE(Regex("ab$").search(tail));
  EXPECT_FALSE(Regex("x").search(subject));
  EXPECT_TRUE(Regex("^\\p{Letter}*$").matches(subject));
  auto const found = Regex("b").find(tail);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->begin(), 200'000u);
  EXPECT_EQ(Regex("a").replaceAll(subject, "").size(), 0u);
}

// groups holds the whole match plus one entry per capture group, three here, and a group that took
// no part is an empty optional. A start of 4 skips "12" and finds "345x". Starting at the end of
// "ab12" (4) or past it (5) finds nothing, and neither throws.
TEST(RegexTest, FindReportsGroupsAndStartOffset) {
  Regex const regex("(\\d+)(x)?");
  auto const first = regex.find("ab12cd345x");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->begin(), 2u);
  EXPECT_EQ(first->end(), 4u);
  ASSERT_EQ(first->groups.size(), 3u);
  EXPECT_FALSE(first->groups[2].has_value());
  auto const second = regex.find("ab12cd345x", 4);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->begin(), 6u);
  EXPECT_EQ(second->end(), 10u);
  ASSERT_TRUE(second->groups[2].has_value());
  EXPECT_EQ(second->groups[2]->begin, 9u);
  EXPECT_FALSE(regex.find("ab12", 4).has_value());
  EXPECT_FALSE(regex.find("ab12", 5).has_value());
}

// "$1\\0" is inserted as written, with no group references. Empty matches replace at each
// position: "x*" on "ab" gives "-a-b-", and on a two-byte character only before and after it. "a*"
// on "baaac" replaces the empty match before "b", then "aaa", then the empty matches before "c"
// and at the end, giving "-b--c-".
TEST(RegexTest, ReplaceAllTakesReplacementLiterallyAndHandlesEmptyMatches) {
  struct Case {
    char const* pattern;
    char const* subject;
    char const* replacement;
    char const* expected;
  };
  std::vector<Case> const cases = {
      {"/$", "a/b/", "", "a/b"},      {"/$", "a/b", "", "a/b"},
      {"-+", "a--b-c", "_", "a_b_c"}, {"b", "abcb", "$1\\0", "a$1\\0c$1\\0"},
      {"x*", "ab", "-", "-a-b-"},     {"x*", "\xC3\xA9", "-", "-\xC3\xA9-"},
      {"a*", "baaac", "-", "-b--c-"},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " in " + c.subject);
    EXPECT_EQ(Regex(c.pattern).replaceAll(c.subject, c.replacement), c.expected);
  }
}

// A copy and a move keep the pattern. Four threads then match 500 subjects each against the same
// const original, and all of them hit because each subject is "abc" plus one digit. Each thread
// writes only its own slot of hits, so no counter is shared.
TEST(RegexTest, CopiesShareCodeAndThreadsMatchConcurrently) {
  Regex const original("^[a-z]+\\d$");
  Regex copy = original;
  EXPECT_EQ(copy.pattern(), "^[a-z]+\\d$");
  Regex moved = std::move(copy);
  EXPECT_TRUE(moved.matches("abc1"));
  std::vector<std::thread> threads;
  std::vector<int> hits(4, 0);
  for (std::size_t t = 0; t < hits.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        if (original.matches("abc" + std::to_string(i % 10))) ++hits[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int h : hits) EXPECT_EQ(h, 500);
}

}  // namespace
}  // namespace corvane
