/*
 * Tests YAMLWriter. It covers the quoting of strings that would read back as something else, block
 * layout by indent size and flow layout at indent 0, text written unescaped, number formatting,
 * the replacement of lone surrogates, and a randomised round trip through the reader. writeYaml
 * sets the indent and writes a whole document; readYaml reads text back through readYamlStream.
 */
#include "corvane/jv/yaml_writer.h"

#include <limits>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "corvane/jv/json_reader.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/yaml_reader.h"

namespace corvane::jv {
namespace {

std::string writeYaml(JVDoc const& doc, std::size_t indent = 2) {
  YAMLWriter writer;
  writer.setIndentSize(indent);
  writer.write(doc);
  return writer.toString();
}

std::unique_ptr<JVDoc> readYaml(std::string const& text) {
  std::istringstream input(text);
  return readYamlStream(input);
}

// Quoted: whatever our reader, a YAML 1.2 core reader or a YAML 1.1 reader would take for anything
// but that string, as a value and as a key.
TEST(YAMLWriterTest, QuotesWhatWouldReadBackDifferently) {
  // Besides numbers and literals, the list holds YAML 1.1 forms such as yes, on, sexagesimal
  // times, timestamps, underscores and 0o/0b prefixes, along with indicators such as "#", "*", "="
  // and "<<" and the empty string; each must be double-quoted both as a value and as a key.
  for (char const* quoted : {"",
                             "null",
                             "true",
                             "false",
                             "123",
                             "-1.5",
                             "+7",
                             "007",
                             "1e5",
                             "1.",
                             "1e+",
                             "#x",
                             "*x",
                             "200",
                             "~",
                             "Null",
                             "NULL",
                             "True",
                             "FALSE",
                             "yes",
                             "No",
                             "y",
                             "N",
                             "on",
                             "off",
                             "OFF",
                             "0x1F",
                             "0o17",
                             "0b101",
                             "-0x1_F",
                             ".5",
                             "+.5e3",
                             ".inf",
                             "-.Inf",
                             ".NaN",
                             "1_000",
                             "1_000.5",
                             "12:30:00",
                             "-1:20",
                             "190:20:30.15",
                             "2001-12-14",
                             "2001-1-4",
                             "2001-12-14t21:59:43.10-05:00",
                             "2001-12-14 21:59:43.10 -5",
                             "1,000",
                             "=",
                             "<<"}) {
    SCOPED_TRACE(quoted);
    EXPECT_TRUE(yamlNeedsQuotes(quoted));
    JV value{std::string(quoted)};
    YAMLWriter writer;
    writer.write(&value);
    EXPECT_EQ(writer.toString(), "\"" + std::string(quoted) + "\"\n");
    JV object(JV::Object);
    object.setStringProperty(std::string(quoted), std::string("v"));
    YAMLWriter keyWriter;
    keyWriter.write(&object);
    EXPECT_EQ(keyWriter.toString(), "\"" + std::string(quoted) + "\": v\n");
  }
  // Near misses such as "3.0.0", "2001-12", "12:30 pm" and "<<<" must stay plain.
  for (char const* plain : {"hello", "3.0.0", "1.2.3", "v1", "x-200", "2001-12", "~x", "nullable",
                            "yes please", "0x", "1.5x", "12:30 pm", "<<<"}) {
    SCOPED_TRACE(plain);
    EXPECT_FALSE(yamlNeedsQuotes(plain));
    JV value{std::string(plain)};
    YAMLWriter writer;
    writer.write(&value);
    EXPECT_EQ(writer.toString(), std::string(plain) + "\n");
  }
}

TEST(YAMLWriterTest, Layout) {
  auto doc = readJsonText(
      R"({"b": {"200": 1, "n": null, "t": true}, "a": [1.5, "x", 12345678901234567890123]})");
  // Nested mappings are indented two spaces while sequence items start at the parent key's column
  // with "- ". Source key order is kept, and the big integer is written digit for digit.
  EXPECT_EQ(writeYaml(*doc),
            "b:\n  \"200\": 1\n  \"n\": null\n  t: true\na:\n- 1.5\n- x\n- "
            "12345678901234567890123\n");
  // Indent 0 writes everything in flow style on one line, quoting the same keys.
  EXPECT_EQ(writeYaml(*doc, 0),
            "{b: {\"200\": 1, \"n\": null, t: true}, a: [1.5, x, 12345678901234567890123]}\n");
  auto nested = readJsonText(R"({"a": {"b": {"c": 1}}})");
  // Indent 4 indents each nesting level by four spaces.
  EXPECT_EQ(writeYaml(*nested, 4), "a:\n    b:\n        c: 1\n");
}

TEST(YAMLWriterTest, TextStaysAsItIs) {
  JVDoc doc;
  std::string const longText(300, 'w');
  doc.setRoot(JV::Type::Object);
  doc.root()->setStringProperty("e", std::string("caf\xC3\xA9"));
  doc.root()->setStringProperty("long", longText);
  // The UTF-8 "é" is written as raw bytes, and the 300-character string is not folded or quoted.
  EXPECT_EQ(writeYaml(doc), "e: caf\xC3\xA9\nlong: " + longText + "\n");
}

// Numbers in the shortest text that reads back as the value read, with a point in the mantissa and
// a signed exponent so that YAML 1.1 readers take them for numbers too.
TEST(YAMLWriterTest, NumbersReadBackAsTheValueRead) {
  struct Case {
    char const* read;
    char const* written;
  };
  for (Case const& c : {
           // Exponents get a point in the mantissa and at least two digits, e.g. "1E-7" becomes
           // "1.0e-07", and 1e500, beyond a double, keeps its exact value.
           Case{"1", "1"},
           Case{"-0.5", "-0.5"},
           Case{"3.14159", "3.14159"},
           Case{"1e21", "1.0e+21"},
           Case{"1E-7", "1.0e-07"},
           Case{"2.5e-8", "2.5e-08"},
           Case{"12345678901234567890123", "12345678901234567890123"},
           Case{"1e500", "1.0e+500"},
           Case{"-1.25e-500", "-1.25e-500"},
       }) {
    SCOPED_TRACE(c.read);
    auto const doc = readJsonText(c.read);
    std::string const text = writeYaml(*doc);
    EXPECT_EQ(text, std::string(c.written) + "\n");
    // The written text must read back to the same numeric value, not just to the same text.
    EXPECT_EQ(readYaml(text)->root()->numberValue().compare(doc->root()->numberValue()), 0);
  }
  JV infinite{number::Number(std::numeric_limits<double>::infinity())};
  YAMLWriter writer;
  // An infinite double has no YAML number form here, so writing it throws runtime_error.
  EXPECT_THROW(writer.write(&infinite), std::runtime_error);
}

// YAML text must be valid UTF-8: a lone surrogate kept from a JSON escape is written as U+FFFD.
TEST(YAMLWriterTest, LoneSurrogatesBecomeReplacementCharacters) {
  auto const doc = readJsonText(R"({"k\ud800": ["\udc00x", "\ud83d\ude00\ud83d"]})");
  // A valid surrogate pair survives as U+1F600, written as an escape inside double quotes; each
  // lone surrogate becomes the U+FFFD bytes.
  EXPECT_EQ(writeYaml(*doc), "k\xEF\xBF\xBD:\n- \xEF\xBF\xBDx\n- \"\\U0001F600\xEF\xBF\xBD\"\n");
}

// Values made of the strings most likely to be misread: numbers, literals, indicators, blanks.
class ValueGenerator {
 public:
  explicit ValueGenerator(unsigned seed) : random_(seed) {}

  // Builds a random owned tree for the round trip.
  JV* make(int depth) {
    // The root is always a collection; below it a third of the values are collections, up to
    // depth 4.
    int const kind = depth == 0 ? 4 + pick(2) : pick(depth > 3 ? 4 : 6);
    // Kinds 0 to 3 are null, boolean, number and string, and 4 and 5 are array and object; beyond
    // depth 3 only the scalar kinds are picked, which bounds the tree.
    switch (kind) {
      case 0:
        return new JV();
      case 1:
        return new JV(pick(2) == 0);
      case 2:
        return new JV(number::Number(numberText()));
      case 3:
        return new JV(text());
      case 4: {
        auto* array = new JV(JV::Array);
        for (int i = pick(6); i > 0; --i) array->add(make(depth + 1));
        return array;
      }
      default: {
        auto* object = new JV(JV::Object);
        // A repeated generated key replaces the earlier value, so an object may end up with fewer
        // members than picked.
        for (int i = pick(6); i > 0; --i) object->setProperty(text(), make(depth + 1));
        return object;
      }
    }
  }

 private:
  // Uniform in 0 to n-1, drawn from the seeded engine so that each seed reproduces its tree.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string numberText() {
    static char const* const kNumbers[] = {"0",
                                           "-1",
                                           "42",
                                           "1.5",
                                           "-0.25",
                                           "1e5",
                                           "12345678901234567890123",
                                           "18446744073709551615",
                                           "3.14159",
                                           "1E-7"};
    return kNumbers[pick(10)];
  }

  std::string text() {
    static char const* const kPieces[] = {
        "",    "null", "true", "false", "1",          "1e5", "1.", "+7",   "007",   "#",
        "*",   "&",    "!",    "- ",    ": ",         " ",   "~",  "yes",  "a",     "\xC3\xA9",
        "\n",  "\t",   "'",    "\"",    "\\",         "[",   "{",  ",",    "?",     "%",
        "@",   "`",    "0x1F", ".5",    "-",          "|",   ">",  "\x01", "  x  ", "Null",
        "off", "0o17", ".inf", ":30",   "2001-12-14", "<<",  "="};
    std::string result;
    // Joins one to three pieces, so tricky pieces also appear next to one another.
    for (int i = pick(3); i >= 0; --i) result += kPieces[pick(46)];
    return result;
  }

  std::mt19937 random_;
};

TEST(YAMLWriterTest, WrittenValuesReadBackEqual) {
  std::size_t written = 0;
  for (unsigned seed = 0; seed < 400; ++seed) {
    ValueGenerator generator(seed);
    JVDoc doc;
    doc.setRoot(generator.make(0), true);
    // Each tree is written in block layout (2) and flow layout (0), and both must read back equal
    // to the original.
    for (std::size_t indent : {2u, 0u}) {
      std::string const text = writeYaml(doc, indent);
      written += text.size();
      SCOPED_TRACE("seed " + std::to_string(seed) + ", indent " + std::to_string(indent) + ":\n" +
                   text);
      auto back = readYaml(text);
      ASSERT_NE(back, nullptr);
      EXPECT_TRUE(back->root()->equal(doc.root()));
    }
  }
  EXPECT_GT(written, 20000u);  // the generator made substantial values, not a few scalars
}

}  // namespace
}  // namespace corvane::jv
