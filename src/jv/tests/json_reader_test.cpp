/*
 * Tests readJsonText and readJsonStream, which parse strict JSON into a document of JV nodes or
 * throw JSONReaderError. Messages read "JSON parse error: ", then an optional source name and
 * colon, then line:column and a cause. Positions are 1-based and count bytes; \r, \n and \r\n each
 * end one line. Besides the grammar, the reader refuses invalid UTF-8, duplicate keys,
 * out-of-range exponents and nesting past 1000 levels. It also records each value's position and
 * each object's key order.
 */
#include "corvane/jv/json_reader.h"

#include <sstream>

#include <gtest/gtest.h>

namespace corvane::jv {
namespace {

// Returns the error text, or "accepted" when the text parses, so an unexpected success shows up as
// a mismatched string.
std::string parseError(std::string const& text) {
  try {
    readJsonText(text);
  } catch (JSONReaderError const& error) {
    return error.what();
  }
  return "accepted";
}

TEST(JSONReaderTest, RejectsMalformedText) {
  // Each text breaks the grammar in its first line: trailing or doubled commas, leading zeros, a
  // byte order mark, comments, bare words, quotes of the wrong kind, raw control characters, bad
  // escapes or a second top-level value. Only the shared prefix is checked.
  for (std::string const text : {
           "",
           "   ",
           "[1,]",
           "{\"a\":1,}",
           "[01]",
           "{}{}",
           "\xEF\xBB\xBF{}",
           "[1 2]",
           "{\"a\" 1}",
           "{1: 2}",
           "[",
           "{\"a\":",
           "[1",
           "-",
           "-a",
           "1.",
           "1.e5",
           "1e",
           "1e+",
           ".5",
           "+1",
           "'a'",
           "#",
           "x",
           "tru",
           "trux",
           "nul",
           "[true1]",
           "\"abc",
           "\"a\tb\"",
           "\"a\nb\"",
           "\"\\a\"",
           "\"\\u12G4\"",
           "\"\x80\"",
           "\"\xF8\"",
           "\"\xC3\x41\"",
           "\"\xC3\"",
           "/* c */ 1",
           "1 // c",
           "[1,,2]",
           "[,]",
           "{,}",
           "1 2",
           "{\"a\":1 \"b\":2}",
       }) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(parseError(text).starts_with("JSON parse error: 1:")) << parseError(text);
  }
}

TEST(JSONReaderTest, ErrorsNameTheSourcePlaceAndCause) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (Case const& c : {
           // The empty text fails at 1:1 because the value is missing there. Elsewhere the column
           // names the offending byte, as in [tru], where ']' at column 5 stands where 'e' was
           // expected.
           Case{"", "1:1: unexpected end of text, expected a value"},
           Case{"{\n  \"a\": 1\n  \"b\": 2}", "3:3: unexpected '\"', expected ',' or '}'"},
           Case{"[1,\r\n 2,\r ]", "3:2: unexpected ']', expected a value"},
           Case{"[\"a\tb\"]", "1:4: unescaped control character 0x09 in a string"},
           Case{"[\"\\q\"]", "1:3: invalid escape '\\q'"},
           Case{"[\"\\\xC3\xA9\"]", "1:3: invalid escape (backslash and byte 0xC3)"},
           Case{"\"\\u12G4\"", "1:2: invalid \\u escape, expected four hexadecimal digits"},
           Case{"[tru]", "1:5: unexpected ']', expected 'e'"},
           Case{"[1.]", "1:4: unexpected ']', expected a digit"},
           Case{"{} x", "1:4: unexpected 'x', expected the end of the text after the value"},
           Case{"\xEF\xBB\xBF{}", "1:1: unexpected byte 0xEF, expected a value"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseError(c.text), "JSON parse error: " + c.expected);
    try {
      // With a source name, the same message carries that name before the line and column.
      readJsonText(c.text, "api.json");
      ADD_FAILURE() << "accepted";
    } catch (JSONReaderError const& error) {
      EXPECT_EQ(std::string(error.what()), "JSON parse error: api.json:" + c.expected);
    }
  }
}

// RFC 3629 UTF-8 only: overlong forms, encoded surrogates and code points above U+10FFFF are
// refused at the sequence's first byte.
TEST(JSONReaderTest, RefusesInvalidUtf8) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (Case const& c : {
           // Each error sits at the column of the sequence's first byte. In the third case the
           // quote is column 1 and a and b are columns 2 and 3, so the lead byte 0xC0 is column 4.
           Case{"\"\xED\xA0\x80\"", "1:2: invalid UTF-8 (byte 0xED)"},
           Case{"\"\xED\xBF\xBF\"", "1:2: invalid UTF-8 (byte 0xED)"},
           Case{"\"ab\xC0\xAF\"", "1:4: invalid UTF-8 (byte 0xC0)"},
           Case{"\"\xC0\x80\"", "1:2: invalid UTF-8 (byte 0xC0)"},
           Case{"\"\xC1\xBF\"", "1:2: invalid UTF-8 (byte 0xC1)"},
           Case{"\"\xE0\x80\xAF\"", "1:2: invalid UTF-8 (byte 0xE0)"},
           Case{"\"\xF0\x80\x80\xAF\"", "1:2: invalid UTF-8 (byte 0xF0)"},
           Case{"\"\xF4\x90\x80\x80\"", "1:2: invalid UTF-8 (byte 0xF4)"},
           Case{"\"\xF5\x80\x80\x80\"", "1:2: invalid UTF-8 (byte 0xF5)"},
           Case{"\"\xF7\xBF\xBF\xBF\"", "1:2: invalid UTF-8 (byte 0xF7)"},
           Case{"\"\xF8\"", "1:2: invalid UTF-8 (byte 0xF8)"},
           Case{"\"\x80\"", "1:2: invalid UTF-8 (byte 0x80)"},
           Case{"\"\xC3\x41\"", "1:2: invalid UTF-8 (byte 0xC3)"},
           Case{"\"\xC3\"", "1:2: invalid UTF-8 (byte 0xC3)"},
           Case{"{\"k\xED\xB0\x80\": 1}", "1:4: invalid UTF-8 (byte 0xED)"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseError(c.text), "JSON parse error: " + c.expected);
  }
  // Sequences at the edges of the refused ranges are accepted and read back as the same bytes,
  // with the quotes removed.
  for (std::string const ok : {"\"\xED\x9F\xBF\"", "\"\xEE\x80\x80\"", "\"\xF4\x8F\xBF\xBF\"",
                               "\"\xF0\x90\x80\x80\"", "\"\xE0\xA0\x80\"", "\"\xC2\x80\""}) {
    SCOPED_TRACE(ok);
    EXPECT_EQ(readJsonText(ok)->root()->stringValue(), ok.substr(1, ok.size() - 2));
  }
}

// A repeated key would lose one of its values on a rewrite: refused at the second key.
TEST(JSONReaderTest, RefusesDuplicateKeys) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (Case const& c : {
           // The column is that of the second key's opening quote; in the first case that quote is
           // the 14th byte.
           Case{R"({"title": 1, "title": 2})", "1:14: Duplicate key 'title'"},
           Case{"{\"a\": {\"x\": 1},\n \"b\": [], \"a\": {}}", "2:11: Duplicate key 'a'"},
           Case{R"([{"a": 1}, {"b": {"c": 1, "c": [1, 2]}}])", "1:27: Duplicate key 'c'"},
           Case{R"({"\u0061": 1, "a": 2})", "1:15: Duplicate key 'a'"},
           // A control character in the key is escaped, so the message is printed whole.
           Case{R"({"a\u0000b": 1, "a\u0000b": 2})", "1:17: Duplicate key 'a\\u0000b'"},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseError(c.text), "JSON parse error: " + c.expected);
  }
  // Keys equal only in another object, or differing in case, are different keys.
  EXPECT_NO_THROW(readJsonText(R"({"a": {"a": 1}, "b": {"a": 2}, "A": 3})"));
  // Large objects sort their keys another way; the first repeat in source order is still named.
  std::string large = "{";
  for (int i = 19; i >= 0; --i) large += "\"k" + std::to_string(100 + i) + "\": 0, ";
  // repeat is the length before the repeated key, so repeat + 1 is the 1-based column of its
  // opening quote. k103 also repeats later, but k107 comes first in the text.
  std::size_t const repeat = large.size();
  large += R"("k107": 1, "k103": 2})";
  EXPECT_EQ(parseError(large),
            "JSON parse error: 1:" + std::to_string(repeat + 1) + ": Duplicate key 'k107'");
}

// Beyond the exponent range of the number type a literal would come back as an infinity or a
// zero: refused, naming the literal.
TEST(JSONReaderTest, RefusesNumbersBeyondTheNumberType) {
  struct Case {
    std::string text;
    std::string expected;
  };
  for (Case const& c : {
           // The column is where the literal starts; in [0, -1e999999999] the minus sign is column
           // 5.
           Case{"1e999999999", "1:1: number out of range: 1e999999999"},
           Case{"[0, -1e999999999]", "1:5: number out of range: -1e999999999"},
           Case{"{\"a\": 1e-999999999}", "1:7: number out of range: 1e-999999999"},
           Case{"2.5E+99999999999", "1:1: number out of range: 2.5E+99999999999"},
           Case{"1" + std::string(70, '0') + "e999999999",
                "1:1: number out of range: 1" + std::string(63, '0') + "..."},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseError(c.text), "JSON parse error: " + c.expected);
  }
  // Exponents past the double range still read as finite values when the number type holds them,
  // and a zero mantissa makes any exponent acceptable. Each value must print like number::Number
  // parsing the same text.
  for (char const* ok : {"1e500", "-1e-500", "0e999999999", "0.000e-999999999", "1e400"}) {
    SCOPED_TRACE(ok);
    number::Number const value = readJsonText(ok)->root()->numberValue();
    EXPECT_FALSE(value.isInfinity());
    EXPECT_EQ(value.shortestString(), number::Number(ok).shortestString());
  }
}

TEST(JSONReaderTest, AcceptsScalarsAndBlanks) {
  auto number = readJsonText("\n\n  42");
  EXPECT_EQ(number->root()->pos(), (Pos{3, 3}));
  EXPECT_EQ(number->root()->numberValue().compare(42L), 0);
  auto text = readJsonText("\"x\"");
  EXPECT_EQ(text->root()->stringValue(), "x");
  EXPECT_EQ(text->root()->pos(), (Pos{1, 1}));
  // Vertical tab and form feed are accepted as blanks around the value.
  auto blanks = readJsonText("\v\f[ ]\t");
  EXPECT_TRUE(blanks->root()->isArray());
  EXPECT_TRUE(readJsonText("{}")->root()->isObject());
  for (char const* ok : {"0", "-0", "10", "1.5", "1e5", "1E+5", "1.0e-3", "true", "false", "null",
                         "\"\x7F\"", "\"\\/\"", "\"\xC3\xA9\""}) {
    SCOPED_TRACE(ok);
    EXPECT_NO_THROW(readJsonText(ok));
  }
}

TEST(JSONReaderTest, PositionsCountBytesAndAllLineBreaks) {
  auto doc = readJsonText("{\"a\": [1,\r\n  \"\xC3\xA9\", 2],\r\"b\":\n{}, \"c\": null}");
  JV const* root = doc->root();
  EXPECT_EQ(root->pos(), (Pos{1, 1}));
  JV const* a = root->property("a");
  EXPECT_EQ(a->pos(), (Pos{1, 7}));
  EXPECT_EQ(a->arrayValue()[0]->pos(), (Pos{1, 8}));
  EXPECT_EQ(a->arrayValue()[1]->pos(), (Pos{2, 3}));
  EXPECT_EQ(a->arrayValue()[2]->pos(), (Pos{2, 9}));  // the two-byte letter counts twice
  EXPECT_EQ(root->property("b")->pos(), (Pos{4, 1}));
  EXPECT_EQ(root->property("c")->pos(), (Pos{4, 10}));
}

TEST(JSONReaderTest, StringEscapes) {
  struct Case {
    char const* json;
    std::string expected;
  };
  for (Case const& c : {
           // A high-low pair becomes one four-byte character, even right after an unpaired high
           // surrogate; a low followed by a high does not pair.
           Case{R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
           Case{R"("\u0000")", std::string(1, '\0')},
           // Lone surrogates keep the three bytes that would encode them.
           Case{R"("\ud83dx")", "\xED\xA0\xBDx"},
           Case{R"("\ud83d\u0041")",
                "\xED\xA0\xBD"
                "A"},
           Case{R"("\ud800")", "\xED\xA0\x80"},
           Case{R"("\ud800\ud800\udfff")", "\xED\xA0\x80\xF0\x90\x8F\xBF"},
           Case{R"("\udfff\ud800")", "\xED\xBF\xBF\xED\xA0\x80"},
           Case{R"("a\"b\\c\/d\b\f\n\r\t")", "a\"b\\c/d\b\f\n\r\t"},
           Case{R"("\u00e9\u20AC")", "\xC3\xA9\xE2\x82\xAC"},
           Case{R"("\udc00")", "\xED\xB0\x80"},
       }) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(readJsonText(c.json)->root()->stringValue(), c.expected);
  }
}

// Strings and blanks are scanned several bytes at a time: the byte that ends a plain run is found
// wherever it falls in a word, as key or value.
TEST(JSONReaderTest, EveryPlaceInAScannedRunCounts) {
  struct Case {
    std::string special;  // as written in the text
    std::string value;    // as read, or the cause of the error
  };
  std::vector<Case> const cases = {
      {"\\n", "\n"},
      {"\\\"", "\""},
      {"\xC3\xA9", "\xC3\xA9"},
      {"\x01", "unescaped control character 0x01 in a string"},
      {"\x1F", "unescaped control character 0x1F in a string"},
      {"\xFF", "invalid UTF-8 (byte 0xFF)"},
  };
  // before runs from 0 to 17 so the special byte falls at every offset within a scanned word, in
  // the key and in the value. Blanks of varying length surround them.
  for (std::size_t before = 0; before < 18; ++before) {
    for (Case const& c : cases) {
      SCOPED_TRACE(testing::Message() << before << " " << c.value);
      std::string const head(before, 'a');
      std::string const tail(before % 5, ' ');
      std::string const text = "{" + tail + "\"" + head + c.special + "z\"" + tail + ":" +
                               std::string(before, ' ') + "\"" + head + c.special + "\"" + tail +
                               "}";
      std::string const error = parseError(text);
      // Expected values are one or two bytes while error causes are longer, which is how an error
      // case is told apart.
      if (c.value.size() > 4) {
        // The key is scanned first, so the error is reported there. For before = 3 the text starts
        // with {, three blanks, the quote and aaa, so the special byte is at 1 + 3 + 1 + 3 + 1 =
        // 9.
        std::size_t const column = 1 + tail.size() + 1 + before + 1;
        EXPECT_EQ(error, "JSON parse error: 1:" + std::to_string(column) + ": " + c.value);
        continue;
      }
      ASSERT_EQ(error, "accepted");
      auto const doc = readJsonText(text);
      // The key is looked up in its decoded form: head, then the decoded special bytes, then z.
      JV const* value = doc->root()->property(head + c.value + "z");
      ASSERT_NE(value, nullptr);
      EXPECT_EQ(value->stringValue(), head + c.value);
    }
  }
  // Blanks before and inside the root still count byte by byte; 40 blanks put '[' at column 41.
  EXPECT_EQ(readJsonText(std::string(40, ' ') + "[" + std::string(17, ' ') + "1]")->root()->pos(),
            (Pos{1, 41}));
}

TEST(JSONReaderTest, KeysAndNumbers) {
  auto doc =
      readJsonText(R"({"a": 2, "b": 18446744073709551616, "k\u00e9y": -9223372036854775808})");
  JV const* root = doc->root();
  EXPECT_EQ(root->size(), 3u);
  EXPECT_EQ(root->property("a")->numberValue().compare(2L), 0);
  EXPECT_EQ(root->property("b")->numberValue().string(0), "18446744073709551616");
  EXPECT_EQ(root->property("k\xC3\xA9y")->numberValue().compare(std::numeric_limits<long>::min()),
            0);
  EXPECT_EQ(doc->propOrder(root), (std::vector<std::string>{"a", "b", "k\xC3\xA9y"}));
  // Pointer texts of read nodes are available straight after the read.
  EXPECT_EQ(root->property("b")->pointer(), "/b");
}

TEST(JSONReaderTest, ShortIntegersMatchTheNumberGrammar) {
  for (char const* text :
       {"0", "7", "-7", "123456789012345678", "-123456789012345678", "-0", "1234567890123456789"}) {
    SCOPED_TRACE(text);
    auto doc = readJsonText(text);
    number::Number const expected(text);
    // The reader's result must match number::Number parsing the same text in storage type as well
    // as value, including nineteen-digit integers and -0.
    EXPECT_EQ(doc->root()->numberValue().storageType(), expected.storageType());
    EXPECT_EQ(doc->root()->numberValue().compare(expected), 0);
  }
}

TEST(JSONReaderTest, DepthIsBounded) {
  std::string const ok = std::string(1000, '[') + std::string(1000, ']');
  EXPECT_NO_THROW(readJsonText(ok));
  std::string const deep = std::string(1001, '[') + std::string(1001, ']');
  // The 1001st '[' is at column 1001, so the error points at the bracket that opens the level
  // beyond the limit.
  EXPECT_EQ(parseError(deep), "JSON parse error: 1:1001: nesting deeper than 1000 levels");
  std::string const hostile(5000000, '[');
  // Five million unclosed brackets fail at the same place, before the missing closers matter.
  EXPECT_EQ(parseError(hostile), "JSON parse error: 1:1001: nesting deeper than 1000 levels");
  std::string objects;
  for (int i = 0; i < 1001; ++i) objects += "{\"a\":";
  // Each {"a": is five bytes, so the 1001st brace starts at 5 × 1000 + 1 = 5001.
  EXPECT_EQ(parseError(objects + "1" + std::string(1001, '}')),
            "JSON parse error: 1:5001: nesting deeper than 1000 levels");
}

TEST(JSONReaderTest, StreamReadsToTheEnd) {
  std::istringstream input("[1, 2]");
  auto doc = readJsonStream(input);
  // Stream input builds the same document as text input, pointers included.
  EXPECT_EQ(doc->root()->arrayValue()[1]->pointer(), "/1");
}

TEST(JSONReaderTest, DecodeHelpers) {
  char buffer[5];
  // utf32toUtf8 writes a terminated byte string into the five-byte buffer; a code point above the
  // Unicode range comes out as "?".
  utf32toUtf8(0x1F600, buffer);
  EXPECT_STREQ(buffer, "\xF0\x9F\x98\x80");
  utf32toUtf8(0x200000, buffer);
  EXPECT_STREQ(buffer, "?");
  std::string out = "x";
  std::string const escaped = R"(a\nb)";
  // yajl_string_decode appends the decoded text to what out already holds, so the result keeps the
  // leading x.
  yajl_string_decode(out, reinterpret_cast<unsigned char const*>(escaped.data()), escaped.size());
  EXPECT_EQ(out, "xa\nb");
}

}  // namespace
}  // namespace corvane::jv
