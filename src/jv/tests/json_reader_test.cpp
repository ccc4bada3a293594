#include "corvane/jv/json_reader.h"

#include <sstream>

#include <gtest/gtest.h>

namespace corvane::jv {
namespace {

std::string parseError(std::string const& text) {
  try {
    readJsonText(text);
  } catch (JSONReaderError const& error) {
    return error.what();
  }
  return "accepted";
}

TEST(JSONReaderTest, RejectsMalformedText) {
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
    EXPECT_EQ(parseError(text), "JSON parse error");
  }
}

TEST(JSONReaderTest, AcceptsScalarsAndBlanks) {
  auto number = readJsonText("\n\n  42");
  EXPECT_EQ(number->root()->pos(), (Pos{3, 3}));
  EXPECT_EQ(number->root()->numberValue().compare(42L), 0);
  auto text = readJsonText("\"x\"");
  EXPECT_EQ(text->root()->stringValue(), "x");
  EXPECT_EQ(text->root()->pos(), (Pos{1, 1}));
  auto blanks = readJsonText("\v\f[ ]\t");
  EXPECT_TRUE(blanks->root()->isArray());
  EXPECT_TRUE(readJsonText("{}")->root()->isObject());
  for (char const* ok :
       {"0", "-0", "10", "1.5", "1e5", "1E+5", "1.0e-3", "true", "false", "null", "\"\x7F\"",
        "\"\\/\"", "\"\xC3\xA9\"", "\"\xC0\x80\"", "\"\xF5\x80\x80\x80\""}) {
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
           Case{R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
           Case{R"("\u0000")", std::string(1, '\0')},
           Case{R"("\ud83dx")", "?x"},
           Case{R"("\ud83d\u0041")", "?A"},
           Case{R"("a\"b\\c\/d\b\f\n\r\t")", "a\"b\\c/d\b\f\n\r\t"},
           Case{R"("\u00e9\u20AC")", "\xC3\xA9\xE2\x82\xAC"},
           Case{R"("\udc00")", "\xED\xB0\x80"},
       }) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(readJsonText(c.json)->root()->stringValue(), c.expected);
  }
}

TEST(JSONReaderTest, KeysAndNumbers) {
  auto doc = readJsonText(
      R"({"a": 1, "b": 18446744073709551616, "a": 2, "k\u00e9y": -9223372036854775808})");
  JV const* root = doc->root();
  EXPECT_EQ(root->size(), 3u);
  EXPECT_EQ(root->property("a")->numberValue().compare(2L), 0);
  EXPECT_EQ(root->property("b")->numberValue().string(0), "18446744073709551616");
  EXPECT_EQ(root->property("k\xC3\xA9y")->numberValue().compare(std::numeric_limits<long>::min()),
            0);
  EXPECT_EQ(doc->propOrder(root), (std::vector<std::string>{"a", "b", "a", "k\xC3\xA9y"}));
  EXPECT_EQ(root->property("b")->pointer(), "/b");
}

TEST(JSONReaderTest, ShortIntegersMatchTheNumberGrammar) {
  for (char const* text :
       {"0", "7", "-7", "123456789012345678", "-123456789012345678", "-0", "1234567890123456789"}) {
    SCOPED_TRACE(text);
    auto doc = readJsonText(text);
    number::Number const expected(text);
    EXPECT_EQ(doc->root()->numberValue().storageType(), expected.storageType());
    EXPECT_EQ(doc->root()->numberValue().compare(expected), 0);
  }
}

TEST(JSONReaderTest, DepthIsBounded) {
  std::string const ok = std::string(1000, '[') + std::string(1000, ']');
  EXPECT_NO_THROW(readJsonText(ok));
  std::string const deep = std::string(1001, '[') + std::string(1001, ']');
  EXPECT_EQ(parseError(deep), "JSON parse error");
  std::string const hostile(5000000, '[');
  EXPECT_EQ(parseError(hostile), "JSON parse error");
  std::string objects;
  for (int i = 0; i < 1001; ++i) objects += "{\"a\":";
  EXPECT_EQ(parseError(objects + "1" + std::string(1001, '}')), "JSON parse error");
}

TEST(JSONReaderTest, StreamReadsToTheEnd) {
  std::istringstream input("[1, 2]");
  auto doc = readJsonStream(input);
  EXPECT_EQ(doc->root()->arrayValue()[1]->pointer(), "/1");
}

TEST(JSONReaderTest, DecodeHelpers) {
  char buffer[5];
  utf32toUtf8(0x1F600, buffer);
  EXPECT_STREQ(buffer, "\xF0\x9F\x98\x80");
  utf32toUtf8(0x200000, buffer);
  EXPECT_STREQ(buffer, "?");
  std::string out = "x";
  std::string const escaped = R"(a\nb)";
  yajl_string_decode(out, reinterpret_cast<unsigned char const*>(escaped.data()), escaped.size());
  EXPECT_EQ(out, "xa\nb");
}

}  // namespace
}  // namespace corvane::jv
