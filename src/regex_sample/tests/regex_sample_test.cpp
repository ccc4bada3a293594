/*
 * Checks sample building: the first accepted sample of many small patterns, the error text and
 * byte offset for refused constructs, how the limit and minLength shape the order, that nested
 * repetition stays bounded, and, when test data is present, that real API patterns yield samples.
 * Parameterised cases are plain arrays whose name field becomes the test name.
 */
#include "corvane/regex_sample/regex_sample.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/regex.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/test_support/test_support.h"

namespace corvane::regex_sample {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// The first accepted sample of each pattern: the shortest expansion the pattern matches whole.
struct SampleCase {
  char const* name;
  char const* pattern;
  // The first sample acceptedSamples returns, compared exactly.
  char const* expected;
};

// Worked cases: in DigitsWithBounds each \d gives "0", {3} takes three and {2,4} its minimum two,
// giving "000-00"; in LiteralBraceThatIsNoQuantifier "{b}" holds no number and is taken as literal
// text; RangeOfMultibyteCharacters expects the range's lowest character twice, as two UTF-8 bytes
// each.
constexpr SampleCase kSampleCases[] = {
    {"Literal", "abc", "abc"},
    {"AnchorsAddNothing", "^abc$", "abc"},
    {"DigitsWithBounds", "^\\d{3}-\\d{2,4}$", "000-00"},
    {"OptionalPartLeftOut", "^v?1\\.0$", "1.0"},
    {"PlusTakesOne", "^[a-z]+$", "a"},
    {"StarTakesNone", "^x[0-9]*$", "x"},
    {"ShortestBranchFirst", "^(alpha|be|gamma)$", "be"},
    {"NonCapturingAndNamedGroups", "^(?:ab)(?<rest>cd)?$", "ab"},
    {"NegatedClassAvoidsItsMembers", "^[^ab]$", "x"},
    {"NegatedShorthand", "^\\D\\S$", "aa"},
    {"WordAndSpace", "^\\w\\s\\w$", "a a"},
    {"EscapedMetacharacters", "^\\$\\(\\.\\)\\[\\]$", "$(.)[]"},
    {"HexAndUnicodeEscapes", "^\\x41\\u00e9$", "A\xC3\xA9"},
    {"RangeOfMultibyteCharacters", "^[\xD0\xB0-\xD1\x8F]{2}$", "\xD0\xB0\xD0\xB0"},
    {"LazyAndPossessiveQuantifiers", "^a+?b{2}+c??$", "abb"},
    {"LiteralBraceThatIsNoQuantifier", "^a{b}$", "a{b}"},
    {"LargeExactRepetition", "^z{12}$", "zzzzzzzzzzzz"},
    {"UnanchoredPatternMatchedWhole", "[A-Z]{2}", "AA"},
    {"WordBoundary", "^\\bword\\b$", "word"},
    {"DotMatchesALetter", "^a.c$", "aac"},
    {"ClassWithEscapedDash", "^[\\-\\w]{2}$", "--"},
};

class SampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleTest, FirstAcceptedSampleIsTheShortestMatch) {
  Regex const regex(GetParam().pattern);
  std::vector<std::string> const samples = acceptedSamples(regex);
  ASSERT_FALSE(samples.empty());
  EXPECT_EQ(samples.front(), GetParam().expected);
  // Not only the first: every returned sample must be matched whole, and a failing one is printed.
  for (std::string const& sample : samples) EXPECT_TRUE(regex.matches(sample)) << sample;
}

// gtest requires test names of letters, digits and underscores, unique within the suite.
INSTANTIATE_TEST_SUITE_P(Patterns, SampleTest, ::testing::ValuesIn(kSampleCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

struct UnsupportedCase {
  char const* name;
  char const* pattern;
  char const* message;
};

// Offsets count bytes from 0: in "^(a)\\1$" the backslash is at 4, in "^(?=a)a$" the "?" after "("
// is at 2, and in "^(ab$" offset 5 is the end of the text.
constexpr UnsupportedCase kUnsupportedCases[] = {
    {"NumberedBackreference", "^(a)\\1$", "Cannot build sample strings: backreference at offset 4"},
    {"NamedBackreference", "^(?<x>a)\\k<x>$",
     "Cannot build sample strings: backreference at offset 8"},
    {"Lookahead", "^(?=a)a$", "Cannot build sample strings: look-around at offset 2"},
    {"NegativeLookbehind", "^(?<!a)b$", "Cannot build sample strings: look-around at offset 2"},
    {"UnbalancedParenthesis", "^(ab$",
     "Cannot build sample strings: unbalanced parenthesis at "
     "offset 5"},
    {"NothingToRepeat", "*a", "Cannot build sample strings: nothing to repeat at offset 0"},
};

class UnsupportedTest : public ::testing::TestWithParam<UnsupportedCase> {};

TEST_P(UnsupportedTest, NamesTheConstructAndItsOffset) {
  // ThrowsMessage checks both the exception type and that what() equals the message exactly.
  EXPECT_THAT([] { sampleCandidates(GetParam().pattern); },
              ThrowsMessage<UnsupportedPatternError>(StrEq(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(Patterns, UnsupportedTest, ::testing::ValuesIn(kUnsupportedCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SampleCandidates, StaysWithinTheLimitShortestFirst) {
  std::vector<std::string> const candidates = sampleCandidates("(a|bb|ccc)*", 5);
  // Repeating zero, one and two times gives "", "a", "bb", "ccc", "aa" and longer; sorted by
  // length and cut to 5 they are "", "a", "bb", "aa", "ccc", with "bb" kept before "aa" because
  // equal lengths keep their order.
  EXPECT_THAT(candidates, ElementsAre("", "a", "bb", "aa", "ccc"));
  // Even with bounds of 1000 on both parts, the result has exactly the limit.
  EXPECT_EQ(sampleCandidates("[a-z]{1,1000}(x|y){1,1000}", 3).size(), 3U);
}

TEST(SampleCandidates, AskedForLongOnesRepeatsAsOftenAsTheyAreLong) {
  // The repetition alone is made long enough: 50 copies of "a" for 50, eight digits for 8 although
  // "x" and "y" bring the whole to 10, and three copies of "ab" for 6.
  EXPECT_EQ(sampleCandidates("^a+$", 16, 50).front(), std::string(50, 'a'));
  EXPECT_EQ(sampleCandidates("^x[0-9]{2,}y$", 16, 8).front(), "x00000000y");
  EXPECT_EQ(sampleCandidates("^(ab)+$", 16, 6).front(), "ababab");
  // A bounded repetition stops at its bound; shorter ones come longest first.
  EXPECT_THAT(sampleCandidates("^a{1,3}$", 16, 5), ElementsAre("aaa", "aa", "a"));
}

TEST(SampleCandidates, NestedRepetitionsStayBounded) {
  // A million characters are asked for; no candidate is built that long.
  std::vector<std::string> const candidates = sampleCandidates("^(a{1000}){1000}$");
  // Each candidate would be a million bytes, so all are dropped as overlong and the result is
  // empty rather than an error.
  EXPECT_THAT(candidates, IsEmpty());
}

TEST(AcceptedSamples, KeepsOnlyWhatTheExpressionMatchesWhole) {
  // A property is guessed at with a few common characters; the expression sorts them out.
  EXPECT_THAT(acceptedSamples(Regex("^\\p{Lu}$")), ElementsAre("A"));
  // None of the guessed characters is Greek, so nothing is accepted; this is an empty result, not
  // a refusal.
  EXPECT_THAT(acceptedSamples(Regex("^\\p{Greek}$")), IsEmpty());
}

// Every "pattern" text of a value tree (whatever holds it).
void collectPatterns(jv::JV const* value, std::set<std::string>& patterns) {
  if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) collectPatterns(item, patterns);
    return;
  }
  if (!value->isObject()) return;
  for (auto const& [key, member] : value->objectValue()) {
    // A "pattern" string is collected and its member is still recursed into, which does nothing
    // for a string; the set merges duplicates across files.
    if (key == "pattern" && member->isString()) patterns.insert(std::string(member->stringValue()));
    collectPatterns(member, patterns);
  }
}

// The patterns real API descriptions write: each that compiles has a sample it matches whole,
// apart from those using a construct the expansion refuses.
TEST(RealWorldPatterns, EachCompilingPatternHasAMatchingSample) {
  auto const dir = test_support::testDataDir() / "openapi" / "real-world";
  if (!std::filesystem::is_directory(dir)) {
    // Without the data directory the test is skipped, not failed.
    GTEST_SKIP() << "test data not found: " << dir << " (set CORVANE_TESTDATA)";
  }
  std::set<std::string> patterns;
  for (auto const& entry : std::filesystem::recursive_directory_iterator(dir)) {
    auto const extension = entry.path().extension();
    // Only these two extensions are read; any other file, ".yml" included, is passed over.
    if (extension != ".json" && extension != ".yaml") continue;
    collectPatterns(jv::readFile(entry.path())->root(), patterns);
  }
  // Guards against a corpus that was found but yielded almost no patterns.
  ASSERT_GT(patterns.size(), 50U);
  std::size_t refused = 0;
  for (std::string const& pattern : patterns) {
    SCOPED_TRACE(pattern);
    std::optional<Regex> regex;
    try {
      regex.emplace(pattern);
    } catch (RegexError const&) {
      continue;  // not a pattern of our dialect: nothing to sample
    }
    try {
      std::vector<std::string> const samples = acceptedSamples(*regex);
      // A pattern that compiles and is not refused must give at least one sample.
      EXPECT_FALSE(samples.empty());
    } catch (UnsupportedPatternError const& error) {
      ++refused;
      std::cout << "refused " << pattern << ": " << error.what() << '\n';
    }
  }
  std::cout << patterns.size() << " patterns, " << refused << " refused\n";
  // At most one pattern in twenty may be refused: 200 patterns allow 10.
  EXPECT_LE(refused * 20, patterns.size());
}

}  // namespace
}  // namespace corvane::regex_sample
