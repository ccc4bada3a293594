/*
 * Exercises the string helpers from strings.h with GoogleTest: UTF-8 length and repair, ASCII case
 * mapping and comparison, substring and byte-set replacement, trimming and line layout, and
 * whole-text numeric conversion. Table-driven tests loop over local Case structs and wrap each row
 * in SCOPED_TRACE, so a failure names its input. UTF-8 errors are checked against the exception
 * types of the utf8cpp library. The numeric failure helpers check both the exception type and its
 * exact what() text. The line helpers use value-parameterized suites whose case names come from
 * LinesCase::name.
 */
#include "corvane/foundation/strings.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <utf8.h>

namespace corvane {
namespace {

using std::string_literals::operator""s;

// Counts code points, not bytes: each multi-byte sequence adds one, so the two-, three- and
// four-byte rows each contribute 1 to the total.
TEST(Utf8LengthTest, CountsCodePointsOfWellFormedText) {
  EXPECT_EQ(utf8Length(""), 0U);
  EXPECT_EQ(utf8Length("abc"), 3U);
  EXPECT_EQ(utf8Length("\xC3\xA9"), 1U);  // U+00E9
  EXPECT_EQ(utf8Length("a\xE2\x82\xAC"
                       "b"),
            3U);                                                // U+20AC between letters
  EXPECT_EQ(utf8Length("\xF0\x9F\x98\x80"), 1U);                // U+1F600
  EXPECT_EQ(utf8Length("\xF4\x8F\xBF\xBF"), 1U);                // U+10FFFF, the last one
  EXPECT_EQ(utf8Length(std::string("a\0b", 3)), 3U);            // NUL is a code point
  EXPECT_EQ(utf8Length(std::string_view("\xC3\xA9x", 2)), 1U);  // the view's bounds count
}

// Each row must throw utf8::invalid_utf8, the utf8cpp error for a bad lead or continuation byte,
// and not one of the other error types tested below.
TEST(Utf8LengthTest, MalformedLeadOrContinuationIsInvalidUtf8) {
  // The operator""s literals keep every byte, and the split literals stop a hex escape from
  // swallowing the following letter 'a', which is itself a hex digit.
  for (std::string const& text : {"\xC0\x80"s, "\xE0\x80\xAF"s, "\xF0\x80\x80\x80"s, "\x80"s,
                                  "\xFF"s, "\xF8\x88\x80\x80\x80"s,
                                  "\xC3"
                                  "a"s,
                                  "\xE2\x82"
                                  "a"s}) {
    // PrintToString prints non-printable bytes escaped, so the trace stays readable for non-ASCII
    // input.
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_THROW(utf8Length(text), utf8::invalid_utf8);
  }
}

// These sequences are well formed but decode to a surrogate or a value past the last code point,
// so they must throw utf8::invalid_code_point rather than invalid_utf8.
TEST(Utf8LengthTest, SurrogatesAndValuesBeyondUnicodeAreInvalidCodePoints) {
  for (std::string const& text : {"\xED\xA0\x80"s, "\xED\xBF\xBF"s, "\xF4\x90\x80\x80"s}) {
    SCOPED_TRACE(testing::PrintToString(text));
    EXPECT_THROW(utf8Length(text), utf8::invalid_code_point);
  }
}

// A sequence that starts correctly but runs past the end of the input throws
// utf8::not_enough_room; the second row shows that valid ASCII before it does not change that.
TEST(Utf8LengthTest, SequenceCutOffByTheEndIsNotEnoughRoom) {
  EXPECT_THROW(utf8Length("\xE2\x82"), utf8::not_enough_room);
  EXPECT_THROW(utf8Length("ab\xF0\x9F\x98"), utf8::not_enough_room);
  // A view that ends inside a sequence, even though the bytes behind it would complete it.
  EXPECT_THROW(utf8Length(std::string_view("\xC3\xA9", 1)), utf8::not_enough_room);
}

// Escaped lone surrogates are kept as their three-byte encoding; valid UTF-8 output shows U+FFFD.
TEST(LoneSurrogateTest, EachEncodedSurrogateBecomesOneReplacementCharacter) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (Case const& c : {
           Case{"", ""}, Case{"plain \xC3\xA9", "plain \xC3\xA9"},
           Case{"\xED\xA0\x80", "\xEF\xBF\xBD"},
           Case{"a\xED\xB0\x80"
                "b\xED\xBF\xBF",
                "a\xEF\xBF\xBD"
                "b\xEF\xBF\xBD"},
           Case{"\xED\x9F\xBF", "\xED\x9F\xBF"},  // U+D7FF, an ordinary character
           Case{"x\xED\xA0", "x\xED\xA0"},        // cut off: not a surrogate form
       }) {
    SCOPED_TRACE(c.text);
    // Each three-byte surrogate form becomes the three-byte replacement character, so these rows
    // keep their length; other bytes, including a truncated form, pass through unchanged.
    EXPECT_EQ(replaceLoneSurrogates(c.text), c.expected);
    // hasLoneSurrogate must agree with the replacement: it is true exactly for the rows whose
    // output differs from their input, here the two rows holding surrogate forms.
    EXPECT_EQ(hasLoneSurrogate(c.text), c.text != c.expected);
  }
}

// Bytes from elsewhere (a file name in Latin-1) become valid UTF-8: one U+FFFD per malformed
// sequence, well-formed text unchanged.
TEST(ValidUtf8Test, EachMalformedSequenceBecomesOneReplacementCharacter) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (Case const& c : {
           Case{"", ""}, Case{"caf\xC3\xA9 \xF0\x9F\x90\x88", "caf\xC3\xA9 \xF0\x9F\x90\x88"},
           Case{"caf\xE9.yaml", "caf\xEF\xBF\xBD.yaml"},
           Case{"\xFF\xFE", "\xEF\xBF\xBD\xEF\xBF\xBD"}, Case{"cut \xE2\x82", "cut \xEF\xBF\xBD"},
           Case{"\xED\xA0\x80", "\xEF\xBF\xBD"},  // an encoded lone surrogate
           Case{"\xC0\xAF", "\xEF\xBF\xBD"},      // an overlong "/"
       }) {
    SCOPED_TRACE(c.text);
    // Unlike replaceLoneSurrogates, this repairs malformed input. A lone Latin-1 byte, each of two
    // invalid bytes, a truncated sequence and an overlong form each become one replacement
    // character.
    EXPECT_EQ(toValidUtf8(c.text), c.expected);
  }
}

// Only 'a'-'z' and 'A'-'Z' change, while digits, punctuation, UTF-8 and 0xFF stay. The last check
// shows that bytes after an embedded NUL are processed too.
TEST(AsciiCaseTest, OnlyAsciiLettersChange) {
  std::string const mixed = "aZ09_-\xC3\xA9\xFF";
  EXPECT_EQ(asciiToUpper(mixed), "AZ09_-\xC3\xA9\xFF");
  EXPECT_EQ(asciiToLower(mixed), "az09_-\xC3\xA9\xFF");
  EXPECT_EQ(asciiToLower(std::string("A\0B", 3)), std::string("a\0b", 3));
}

// Matches are found left to right without overlap, and scanning resumes after the inserted text.
// So "aa" with "a" -> "aa" gives "aaaa" instead of looping, "aaa" with "aa" -> "b" gives "ba", and
// an empty pattern leaves the text as it is.
TEST(ReplaceTest, ReplacesEveryOccurrenceWithoutRescanningTheReplacement) {
  struct Case {
    char const* text;
    char const* from;
    char const* to;
    char const* expected;
  };
  for (auto const& c : std::vector<Case>{
           {"aa", "a", "aa", "aaaa"},
           {"a.b.c", ".", "::", "a::b::c"},
           {"abcabc", "abc", "", ""},
           {"aaa", "aa", "b", "ba"},
           {"xyz", "", "Q", "xyz"},
           {"", "a", "b", ""},
           {"{id}/{id}", "{id}", "{", "{/{"},
       }) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.from + " -> " + c.to);
    std::string text = c.text;
    // replace edits its first argument in place, so each row first copies the literal into a local
    // string.
    replace(text, c.from, c.to);
    EXPECT_EQ(text, c.expected);
  }
}

// Every byte of text that occurs anywhere in chars is replaced by the whole replacement string. An
// empty replacement deletes those bytes, and an empty set changes nothing.
TEST(ReplaceAnyOfTest, ReplacesEachListedByteByTheWholeReplacement) {
  struct Case {
    char const* text;
    char const* chars;
    char const* replacement;
    char const* expected;
  };
  for (auto const& c : std::vector<Case>{
           {"a-b_c", "-_", " ", "a b c"},
           {"a-b", "-", "--", "a--b"},  // the inserted '-' is not replaced again
           {"a/b", "/", "", "ab"},
           {"//", "/", "", ""},
           {"abc", "", "x", "abc"},
           {"abc", "xyz", "!", "abc"},
       }) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.chars);
    std::string text = c.text;
    replaceAnyOf(text, c.chars, c.replacement);
    EXPECT_EQ(text, c.expected);
  }
}

// Only the sign of the result is checked, as with strcmp: equal after lowering gives 0, and a
// proper prefix sorts first, so "ab" < "abc".
TEST(AsciiCompareNoCaseTest, ComparesLowerCasedBytes) {
  EXPECT_EQ(asciiCompareNoCase("ABC", "abc"), 0);
  EXPECT_EQ(asciiCompareNoCase(std::string("Bearer"), std::string("bEARER")), 0);
  EXPECT_LT(asciiCompareNoCase("ab", "abc"), 0);
  EXPECT_GT(asciiCompareNoCase("abc", "AB"), 0);
  EXPECT_LT(asciiCompareNoCase("Apple", "banana"), 0);
  EXPECT_GT(asciiCompareNoCase("b", std::string("A")), 0);
  // Bytes compare unsigned, so non-ASCII sorts after every ASCII letter.
  EXPECT_GT(asciiCompareNoCase("\xC3", "z"), 0);
  // '_' (0x5F) lies between the upper- and lower-case letters, so only the lowered "a" sorts
  // after it.
  EXPECT_LT(asciiCompareNoCase("_", "A"), 0);
  EXPECT_EQ(asciiCompareNoCase("", ""), 0);
}

// Both checks compare bytes exactly, with no case folding. An empty affix always matches, and an
// affix longer than the text never does.
TEST(PrefixSuffixTest, ExactByteComparison) {
  EXPECT_TRUE(startsWith("3.1.0", "3.1"));
  EXPECT_FALSE(startsWith("3.1.0", "3.0"));
  EXPECT_FALSE(startsWith("abc", "ABC"));
  EXPECT_TRUE(startsWith("abc", ""));
  EXPECT_TRUE(startsWith(std::string(), std::string()));
  EXPECT_FALSE(startsWith("ab", "abc"));
  EXPECT_TRUE(startsWith(std::string("x-a"), std::string("x-")));

  EXPECT_TRUE(endsWith("file.json", ".json"));
  EXPECT_FALSE(endsWith("file.json", ".JSON"));
  EXPECT_TRUE(endsWith("abc", ""));
  EXPECT_FALSE(endsWith("bc", "abc"));
  EXPECT_TRUE(endsWith(std::string("a.yaml"), std::string("yaml")));
}

// White space is the six C-locale bytes: space, tab, line feed, vertical tab, form feed and
// carriage return. trimLeft and trimRight leave the other end untouched, and text made only of
// these bytes trims to empty.
TEST(TrimTest, RemovesCLocaleWhiteSpace) {
  std::string const text = " \t\n\v\f\ra b\r\n";
  EXPECT_EQ(trimLeft(text), "a b\r\n");
  EXPECT_EQ(trimRight(text), " \t\n\v\f\ra b");
  EXPECT_EQ(trim(text), "a b");
  for (std::string const& blank : {""s, " "s, "\t\n\r "s}) {
    EXPECT_EQ(trimLeft(blank), "");
    EXPECT_EQ(trimRight(blank), "");
    EXPECT_EQ(trim(blank), "");
  }
  // A non-breaking space (C2 A0) is not white space in the C locale.
  EXPECT_EQ(trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");
}

TEST(IsBlankTest, EmptyOrWhiteSpaceOnly) {
  EXPECT_TRUE(isBlank(""));
  EXPECT_TRUE(isBlank(" \t\n"));
  EXPECT_TRUE(isBlank("\v\f\r"));
  EXPECT_FALSE(isBlank(" x "));
  // A NUL byte is not white space, so a one-byte NUL string is not blank.
  EXPECT_FALSE(isBlank(std::string(1, '\0')));
}

// The first byte must be an ASCII letter or underscore, and the rest letters, digits or
// underscores. The empty string, UTF-8 letters and the two-byte "a\0"s, whose literal keeps the
// NUL, are all rejected.
TEST(IsIdentifierTest, LetterOrUnderscoreThenWordBytes) {
  for (char const* text : {"_a1", "a", "_", "A_9", "camelCase"}) {
    EXPECT_TRUE(isIdentifier(text)) << text;
  }
  for (std::string const& text : {"1a"s, ""s, "a-b"s, "a b"s, "\xC3\xA9t\xC3\xA9"s, "a\0"s}) {
    EXPECT_FALSE(isIdentifier(text)) << testing::PrintToString(text);
  }
}

// Runs function on text and passes only if it throws std::invalid_argument whose what() equals
// message exactly. A normal return records a failure, and an exception of any other type escapes
// and fails the test.
template <typename Function>
void expectInvalidArgument(Function function, std::string const& text, char const* message) {
  SCOPED_TRACE(testing::PrintToString(text));
  try {
    function(text);
    ADD_FAILURE() << "no exception";
  } catch (std::invalid_argument const& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

// Same check as expectInvalidArgument, but for std::out_of_range, since the catch clause needs the
// concrete type.
template <typename Function>
void expectOutOfRange(Function function, std::string const& text, char const* message) {
  SCOPED_TRACE(testing::PrintToString(text));
  try {
    function(text);
    ADD_FAILURE() << "no exception";
  } catch (std::out_of_range const& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

// Leading white space, a sign and leading zeros are accepted, and both ends of the int64 range
// convert exactly.
TEST(ToIntTest, ConvertsTheWholeText) {
  EXPECT_EQ(toInt(" 42"), 42);
  EXPECT_EQ(toInt("-17"), -17);
  EXPECT_EQ(toInt("+5"), 5);
  EXPECT_EQ(toInt("007"), 7);
  EXPECT_EQ(toInt("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(toInt("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
}

// Two messages appear. "stoll" means no number could be read at all, and "strtol: whole string is
// not converted" means a number was read but bytes remain, such as a trailing space. Out-of-range
// input also reports "stoll".
TEST(ToIntTest, Failures) {
  auto const convert = [](std::string const& text) { return toInt(text); };
  expectInvalidArgument(convert, "42 ", "strtol: whole string is not converted");
  expectInvalidArgument(convert, "4x", "strtol: whole string is not converted");
  expectInvalidArgument(convert, "1.5", "strtol: whole string is not converted");
  // The embedded NUL counts as a leftover byte, so the whole length is checked, not just the C
  // string up to the first zero byte.
  expectInvalidArgument(convert,
                        std::string("1\0"
                                    "2",
                                    3),
                        "strtol: whole string is not converted");
  expectInvalidArgument(convert, "", "stoll");
  expectInvalidArgument(convert, " ", "stoll");
  expectInvalidArgument(convert, "-", "stoll");
  expectInvalidArgument(convert, "x1", "stoll");
  expectOutOfRange(convert, "9223372036854775808", "stoll");
  expectOutOfRange(convert, "-9223372036854775809", "stoll");
  // Out of range wins over trailing text, as the C conversion reports it first.
  expectOutOfRange(convert, "99999999999999999999x", "stoll");
}

// A leading minus is accepted and wraps modulo 2^64, so "-1" yields the largest uint64 value.
// Errors use the same two message forms as toInt, with the unsigned names.
TEST(ToUIntTest, ConvertsTheWholeTextAndWrapsNegatives) {
  EXPECT_EQ(toUInt("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(toUInt("-1"), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(toUInt(" 12"), 12U);
  auto const convert = [](std::string const& text) { return toUInt(text); };
  expectInvalidArgument(convert, "12 ", "strtoul: whole string is not converted");
  expectInvalidArgument(convert, "", "stoull");
  expectOutOfRange(convert, "18446744073709551616", "stoull");
}

// Hexadecimal floats, inf and nan are accepted. Overflow from "1e999" is reported as out_of_range
// instead of returning infinity.
TEST(ToDoubleTest, AcceptsWhatTheCConversionAccepts) {
  EXPECT_DOUBLE_EQ(toDouble("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(toDouble(" -2e3"), -2000.0);
  EXPECT_DOUBLE_EQ(toDouble("0x1p4"), 16.0);
  EXPECT_TRUE(std::isinf(toDouble("inf")));
  EXPECT_TRUE(std::isnan(toDouble("nan")));
  auto const convert = [](std::string const& text) { return toDouble(text); };
  expectInvalidArgument(convert, "1.5 ", "strtod: whole string is not converted");
  // The exponent has no digits, so only "1.5" is read and the leftover "e" triggers the
  // whole-string message.
  expectInvalidArgument(convert, "1.5e", "strtod: whole string is not converted");
  expectInvalidArgument(convert, "", "stod");
  expectInvalidArgument(convert, ".", "stod");
  expectOutOfRange(convert, "1e999", "stod");
  expectOutOfRange(convert, "-1e999", "stod");
}

// errno is set to a sentinel first. A successful conversion and an invalid_argument failure must
// leave it unchanged, while a range error must leave ERANGE for the caller.
TEST(ConversionErrnoTest, CallersErrnoSurvivesSuccessAndIsSetOnRangeError) {
  errno = EINTR;
  EXPECT_EQ(toInt("1"), 1);
  EXPECT_EQ(errno, EINTR);
  EXPECT_THROW(toInt("x"), std::invalid_argument);
  EXPECT_EQ(errno, EINTR);
  EXPECT_THROW(toInt("9223372036854775808"), std::out_of_range);
  EXPECT_EQ(errno, ERANGE);
}

// Shared row type for both line suites. name becomes the GoogleTest case name, so it must be
// letters, digits or underscores and unique within each suite.
struct LinesCase {
  char const* name;
  std::string input;
  std::string expected;
};

class TrimLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(TrimLinesTest, Trims) { EXPECT_EQ(trimLines(GetParam().input), GetParam().expected); }

// Dedenting happens only when the text starts with a line feed. The indent is taken from the next
// line, every later line loses up to that many leading spaces, and the result is trimmed. For "\n
// a\n  b\n      c" the indent is 4, so "  b" loses 2 and "      c" loses 4. When that next line is
// empty or only spaces, every line loses all its leading spaces. Tabs never count as indent.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimLinesTest,
    testing::Values(LinesCase{"Empty", "", ""}, LinesCase{"SpacesOnly", "   ", ""},
                    LinesCase{"LoneLineFeed", "\n", ""},
                    LinesCase{"FirstLineWithTextDedentsNothing", "x\n    y", "x\n    y"},
                    LinesCase{"BlankFirstLineDedentsBlock", "\n    a\n      b\n  ", "a\n  b"},
                    LinesCase{"EmptySecondLineSetsUnlimitedIndent", "\n\n  a", "a"},
                    LinesCase{"SpacesOnlyLineSetsUnlimitedIndent", "\n   \n  a\n      b", "a\nb"},
                    LinesCase{"TabsAreNotIndentation", "\n  a\n\tb", "a\n\tb"},
                    LinesCase{"LessIndentedLineLosesOnlyItsOwnSpaces", "\n    a\n  b\n      c",
                              "a\nb\n  c"},
                    LinesCase{"InnerEmptyLinesKept", "\n  a\n\n  b\n", "a\n\nb"},
                    LinesCase{"OuterWhiteSpaceOfSingleLine", " \t x y \r\n", "x y"},
                    LinesCase{"CarriageReturnStaysInInnerLines", "a\r\nb", "a\r\nb"}),
    [](testing::TestParamInfo<LinesCase> const& caseInfo) { return caseInfo.param.name; });

// Each parameter pairs a LinesCase with the number of spaces to put before each line.
class IndentLinesTest : public testing::TestWithParam<std::pair<LinesCase, std::uint32_t>> {};

TEST_P(IndentLinesTest, Indents) {
  auto const& [c, count] = GetParam();
  EXPECT_EQ(indentLines(c.input, count), c.expected);
}

// Every line gets count spaces, empty lines included. A final line feed does not start another
// line, and a lone "\n" counts as one empty line. With a count of zero, leading empty lines are
// dropped while inner ones stay, and carriage returns stay part of their line.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndentLinesTest,
    testing::Values(std::pair{LinesCase{"Empty", "", ""}, 4U},
                    std::pair{LinesCase{"EveryLineEmptyOnesToo", "a\n\nb", "  a\n  \n  b"}, 2U},
                    std::pair{LinesCase{"TrailingLineFeedAddsNoLine", "a\n", "  a"}, 2U},
                    std::pair{LinesCase{"LoneLineFeedIsOneEmptyLine", "\n", " "}, 1U},
                    std::pair{LinesCase{"ZeroCountDropsLeadingEmptyLines", "\n\nx\n\ny", "x\n\ny"},
                              0U},
                    std::pair{LinesCase{"CarriageReturnKept", "a\r\nb\r", "   a\r\n   b\r"}, 3U}),
    [](auto const& caseInfo) { return caseInfo.param.first.name; });

}  // namespace
}  // namespace corvane
