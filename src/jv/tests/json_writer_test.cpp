/*
 * Tests JSONWriter, which writes a document or a node into text kept in the writer and read with
 * output(). Indent size 0 gives compact text with no trailing newline. A positive size puts each
 * member on its own line and ends with a newline. Key order comes from a set property factory,
 * else from the document's recorded order, else byte order. Numbers are written in the shortest
 * text that reads back as the same value.
 */
#include "corvane/jv/json_writer.h"

#include <gtest/gtest.h>

#include "corvane/jv/json_reader.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::jv {
namespace {

std::string writeJson(JVDoc const& doc, std::size_t indent) {
  JSONWriter writer;
  writer.setIndentSize(indent);
  writer.write(doc);
  return writer.output();
}

TEST(JSONWriterTest, Layout) {
  auto doc = readJsonText(R"({"a":[1,2],"b":{}})");
  // When indenting, an empty object or array is written with an empty line between its brackets.
  EXPECT_EQ(writeJson(*doc, 2), "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {\n\n  }\n}\n");
  EXPECT_EQ(writeJson(*doc, 0), R"({"a":[1,2],"b":{}})");
  EXPECT_EQ(writeJson(*doc, 4),
            "{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": {\n\n    }\n}\n");
  auto list = readJsonText(R"({"l":[]})");
  EXPECT_EQ(writeJson(*list, 2), "{\n  \"l\": [\n\n  ]\n}\n");
  EXPECT_EQ(writeJson(*readJsonText("5"), 2), "5\n");
}

TEST(JSONWriterTest, Escapes) {
  JVDoc doc;
  doc.setRoot(new JV(std::string("\t\0\"\\/\x1F\xC3\xA9\x7F", 9)), true);
  EXPECT_EQ(writeJson(doc, 2), "\"\\t\\u0000\\\"\\\\/\\u001F\xC3\xA9\x7F\"\n");
}

TEST(JSONWriterTest, KeyOrder) {
  auto doc = readJsonText(R"({"b": 1, "a": {"d": 1, "c": 2}})");
  EXPECT_EQ(writeJson(*doc, 0), R"({"b":1,"a":{"d":1,"c":2}})");
  JV built(JV::Object);
  built.setNullProperty("b");
  built.setNullProperty("B");
  built.setNullProperty("a");
  JSONWriter writer;
  writer.setIndentSize(0);
  writer.write(&built);
  // A built object has no recorded order, so keys come in byte order, where upper-case B sorts
  // before a.
  EXPECT_EQ(writer.output(), R"({"B":null,"a":null,"b":null})");
}

// A part of a document, written with that document and no factory, keeps the document's key
// order; a factory given first still decides.
TEST(JSONWriterTest, NodeOfADocumentFollowsItsKeyOrder) {
  auto doc = readJsonText(R"({"z": {"b": 1, "a": {"d": 1, "c": 2}}})");
  JV const* const part = doc->root()->property("z");
  JSONWriter writer;
  writer.setIndentSize(0);
  writer.write(part, *doc);
  EXPECT_EQ(writer.output(), R"({"b":1,"a":{"d":1,"c":2}})");
  JSONWriter sorted;
  sorted.setIndentSize(0);
  sorted.setPropertyFactory(defaultSortedPropertiesFactory);
  sorted.write(part, *doc);
  EXPECT_EQ(sorted.output(), R"({"a":{"c":2,"d":1},"b":1})");
}

// Every number comes back as the value read, in the shortest text that does so.
TEST(JSONWriterTest, NumbersReadBackAsTheValueRead) {
  struct Case {
    char const* read;
    char const* written;
  };
  for (Case const& c : {
           Case{"1", "1"},
           Case{"-0.5", "-0.5"},
           Case{"0.1", "0.1"},
           Case{"1.0", "1"},
           Case{"1e21", "1e+21"},
           Case{"1E-7", "1e-07"},
           Case{"2225.52525555252555e-7", "2.2255252555525255e-4"},
           Case{"12345678901234567890123", "12345678901234567890123"},
           Case{"18446744073709551616", "18446744073709551616"},
           Case{"1e400", "1e400"},
           Case{"1e500", "1e500"},
           Case{"-2.5e-500", "-2.5e-500"},
           Case{"1.50000000000000000000000", "1.5"},
           Case{"0.100000000000000000000000000001", "0.100000000000000000000000000001"},
           Case{"1e-400", "1e-400"},
       }) {
    SCOPED_TRACE(c.read);
    auto const doc = readJsonText(c.read);
    std::string const text = writeJson(*doc, 0);
    EXPECT_EQ(text, c.written);
    // Reading the written text back must give a value that compares equal to the one first read.
    EXPECT_EQ(readJsonText(text)->root()->numberValue().compare(doc->root()->numberValue()), 0);
  }
}

// A lone surrogate escape is kept and written back as the same escape; a pair stays one character.
TEST(JSONWriterTest, LoneSurrogatesWriteBackAsEscapes) {
  for (char const* json : {R"(["\ud800"])", R"(["a\udc00b"])", R"(["\ud800A"])",
                           R"(["\udfff\ud800"])", R"({"k\udbff":"\ud83d"})"}) {
    SCOPED_TRACE(json);
    EXPECT_EQ(writeJson(*readJsonText(json), 0), json);
  }
  EXPECT_EQ(writeJson(*readJsonText(R"(["\ud83d\ude00\ud83d"])"), 0),
            "[\"\xF0\x9F\x98\x80\\ud83d\"]");
  // Reports ask for U+FFFD instead.
  JSONWriter report;
  report.setIndentSize(0);
  // With replacement on, each unpaired surrogate becomes the three bytes of U+FFFD, while a proper
  // pair is written as its character.
  report.setReplaceLoneSurrogates(true);
  report.write(*readJsonText(R"(["a\ud800b", "\ud83d\ude00", "\udc00"])"));
  EXPECT_EQ(report.output(),
            "[\"a\xEF\xBF\xBD"
            "b\",\"\xF0\x9F\x98\x80\",\"\xEF\xBF\xBD\"]");
  // Other characters whose UTF-8 starts with the byte 0xED stay as they are.
  EXPECT_EQ(writeJson(*readJsonText("\"\xED\x9F\xBF\""), 0), "\"\xED\x9F\xBF\"");
}

// The size of a text as the writer writes it, for every kind of escape, without writing it.
TEST(JSONWriterTest, EscapedSizeIsWhatTheWriterWrites) {
  for (char const* json :
       {R"("plain")", R"("\t\u0000\"\\/\u001f")", R"("\b\f\n\r\u0001\u007f")", R"("\ud800")",
        R"("a\udc00b\ud83d\ude00")", "\"\xC3\xA9\xED\x9F\xBF\"", R"("")"}) {
    SCOPED_TRACE(json);
    auto const doc = readJsonText(json);
    // Two is added for the quotes, since compact output has no trailing newline.
    EXPECT_EQ(escapedSize(doc->root()->stringValue()) + 2, writeJson(*doc, 0).size());
  }
}

TEST(JSONWriterTest, DepthLimit) {
  auto nested = [](int depth) {
    JVDoc doc;
    JV* root = new JV(JV::Array);
    JV* current = root;
    // depth counts the root, so nested(n) makes n nested arrays; 127 levels are written and 128
    // throw.
    for (int i = 1; i < depth; ++i) current = current->addArray();
    doc.setRoot(root, true);
    JSONWriter writer;
    writer.write(doc);
    return writer.output().size();
  };
  EXPECT_GT(nested(127), 0u);
  try {
    nested(128);
    FAIL();
  } catch (JSONWriterError const& error) {
    EXPECT_STREQ(error.what(), "MaxDepthExceeded");
  }
}

TEST(JSONWriterTest, RefusesNonFiniteNumbersAndSecondValues) {
  JSONWriter writer;
  try {
    writer.writeNumber(number::Number(std::numeric_limits<double>::infinity()));
    FAIL();
  } catch (JSONWriterError const& error) {
    EXPECT_STREQ(error.what(), "InvalidNumber");
  }
  // The refused number did not complete the output, so one null can still be written. After that
  // top-level value, any further write is refused.
  writer.writeNull();
  try {
    writer.writeNull();
    FAIL();
  } catch (JSONWriterError const& error) {
    EXPECT_STREQ(error.what(), "GenerationComplete");
  }
  // A status outside the known values is named <unknown>.
  EXPECT_STREQ(JSONWriterError(static_cast<JSONWriterError::Status>(9)).what(), "<unknown>");
}

}  // namespace
}  // namespace corvane::jv
