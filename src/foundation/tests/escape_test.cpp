/*
 * Table-driven tests of the escaping and URL-coding functions. Each test hands expectEscapes a
 * lambda and a list of input/expected pairs, and every pair is checked on its own. The lambda
 * gives the template one callable, whichever overloads the function has. The "s" suffix on some
 * inputs makes them std::string literals, so an embedded NUL stays part of the input instead of
 * ending it.
 */
#include "corvane/foundation/escape.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using std::string_literals::operator""s;

// One row of a table: the exact input bytes and the exact output they must produce.
struct EscapeCase {
  std::string input;
  std::string expected;
};

// EXPECT rather than ASSERT lets the remaining rows run after a failing one, and SCOPED_TRACE
// prints that row's input, so a failure names the row.
template <typename Function>
void expectEscapes(Function function, std::vector<EscapeCase> const& cases) {
  for (auto const& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.input));
    EXPECT_EQ(function(c.input), c.expected);
  }
}

TEST(JsonLiteralTest, EscapesQuotesBackslashesAndEveryControlByte) {
  expectEscapes([](std::string const& s) { return toJsonLiteral(s); },
                {
                    {"", R"("")"},
                    {"a\tb\\c", R"("a\tb\\c")"},
                    {"say \"hi\"", R"("say \"hi\"")"},
                    {"\b\f\n\r", R"("\b\f\n\r")"},
                    {"it's", R"("it's")"},
                    {"\x01\x0B\x1F\x7F"s, R"("\u0001\u000B\u001F\u007F")"},
                    {"a\0b"s, R"("a\u0000b")"},
                    {"\xC3\xA9", "\"\xC3\xA9\""},
                    {"</script>", R"("</script>")"},
                });
}

TEST(JavaScriptLiteralTest, SingleQuotesAreTheDelimiter) {
  expectEscapes([](std::string const& s) { return toJavaScriptLiteral(s); },
                {
                    {"", "''"},
                    {"it's", R"('it\'s')"},
                    {"say \"hi\"", R"('say "hi"')"},
                    {"a\\b\n", R"('a\\b\n')"},
                    {"/pets\0"s, R"('/pets\u0000')"},
                });
}

TEST(ControlCharactersTest, AreEscapedAndAllElseKept) {
  expectEscapes([](std::string const& s) { return escapeControlCharacters(s); },
                {
                    {"", ""},
                    {"tag\0name"s, R"(tag\u0000name)"},
                    {"a\tb\nc\x7F"s, R"(a\u0009b\u000Ac\u007F)"},
                    {"it's \"\\\xC3\xA9", "it's \"\\\xC3\xA9"},
                });
}

// "&amp;" becomes "&amp;amp;", so the text must be escaped exactly once. Apostrophes and
// backslashes are not significant and stay.
TEST(AstroTextTest, ReplacesTheSixSignificantCharacters) {
  expectEscapes([](std::string const& s) { return toAstroText(s); },
                {
                    {"", ""},
                    {"a<b>{c}&\"", "a&lt;b&gt;&lcub;c&rcub;&amp;&quot;"},
                    {"&amp;", "&amp;amp;"},
                    {"it's\\", "it's\\"},
                });
}

// The rows show entity escaping first and then a double-quoted literal. A quote becomes &quot;
// rather than \", while backslash and newline still get backslash escapes.
TEST(AstroAttributeTest, QuotedLiteralOfTheEscapedText) {
  expectEscapes([](std::string const& s) { return toAstroAttribute(s); },
                {
                    {"\"hi\"", R"("&quot;hi&quot;")"},
                    {"", R"("")"},
                    {"a\\b\n{x}", R"("a\\b\n&lcub;x&rcub;")"},
                });
}

// Braces, angle brackets, apostrophes, backslashes, newlines and high bytes all pass unchanged.
// Only & and " become entities.
TEST(HtmlAttributeTextTest, EscapesOnlyAmpersandAndDoubleQuote) {
  expectEscapes([](std::string const& s) { return toHtmlAttributeText(s); },
                {
                    {"", ""},
                    {"/pets/{petId}", "/pets/{petId}"},
                    {"<absent>", "<absent>"},
                    {"a\"b\" & 'c'", "a&quot;b&quot; &amp; 'c'"},
                    {"&amp;", "&amp;amp;"},
                    {"\\\n\xC3\xA9", "\\\n\xC3\xA9"},
                });
}

// Builds every byte value 0 through 255 in order. Worked size: 66 unreserved bytes plus 190 × 3 =
// 636 bytes. The round trip through urlDecode shows that nothing is lost.
TEST(UrlEncodeTest, KeepsUnreservedAndPercentEncodesTheRest) {
  std::string all;
  // An int counter is used because a char could never reach 256 to end the loop.
  for (int byte = 0; byte < 256; ++byte) {
    all += static_cast<char>(byte);
  }
  std::string const encoded = urlEncode(all);
  std::string const unreserved =
      "-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz~";
  // 66 unreserved bytes stay, the other 190 take three bytes each.
  EXPECT_EQ(encoded.size(), unreserved.size() + 190U * 3U);
  // The first three bytes and the last two become uppercase %XX escapes, nine and six bytes long.
  EXPECT_EQ(encoded.substr(0, 9), "%00%01%02");
  EXPECT_EQ(encoded.substr(encoded.size() - 6), "%FE%FF");
  EXPECT_EQ(urlDecode(encoded), all);

  // Space becomes %20 rather than '+', and '+', '=', '&' and '%' itself are all escaped.
  expectEscapes([](std::string const& s) { return urlEncode(s); }, {
                                                                       {"a b/c~", "a%20b%2Fc~"},
                                                                       {"\xC3\xA9", "%C3%A9"},
                                                                       {"", ""},
                                                                       {"a+b=c&d", "a%2Bb%3Dc%26d"},
                                                                       {"100%", "100%25"},
                                                                       {"-._~", "-._~"},
                                                                   });
}

// The overloads cover std::string, a string_view and a C string. The string_view of length 3 over
// "%41%42" decodes to just "A", so its length is respected rather than reading on to a NUL.
TEST(UrlEncodeTest, OverloadsAgree) {
  std::string const text = "x y\xFF";
  EXPECT_EQ(urlEncode(text), "x%20y%FF");
  EXPECT_EQ(urlEncode(std::string_view(text).substr(0, 2)), "x%20");
  EXPECT_EQ(urlEncode("x y"), "x%20y");
  EXPECT_EQ(urlDecode(std::string_view("%41%42", 3)), "A");
  EXPECT_EQ(urlDecode("%41"), "A");
}

// Hex digits are accepted in either case. A '%' without two hex digits after it is kept as it is,
// '+' is not turned into a space, and "%2541" decodes only once, to "%41".
TEST(UrlDecodeTest, DecodesValidEscapesAndKeepsEverythingElse) {
  expectEscapes([](std::string const& s) { return urlDecode(s); },
                {
                    {"%41%2f", "A/"},
                    {"%41%2F", "A/"},
                    {"100%", "100%"},
                    {"%zz", "%zz"},
                    {"%4", "%4"},
                    {"%4g", "%4g"},
                    {"a+b", "a+b"},
                    {"%2541", "%41"},
                    {"%%41", "%A"},  // the first '%' is kept and the rest read afresh
                    {"%00", "\0"s},
                    {"%C3%A9", "\xC3\xA9"},
                    {"", ""},
                });
}

}  // namespace
}  // namespace corvane
