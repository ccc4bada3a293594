#include "corvane/jv/yaml_writer.h"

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

TEST(YAMLWriterTest, QuotesWhatWouldReadBackDifferently) {
  for (char const* quoted :
       {"", "null", "true", "false", "123", "-1.5", "+7", "007", "1e5", "1.", "#x", "*x"}) {
    SCOPED_TRACE(quoted);
    EXPECT_TRUE(yamlNeedsQuotes(quoted));
    JV value{std::string(quoted)};
    YAMLWriter writer;
    writer.write(&value);
    EXPECT_EQ(writer.toString(), "\"" + std::string(quoted) + "\"\n");
  }
  for (char const* plain : {"0x1F", ".5", "yes", "~", "hello", "1_000"}) {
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
  EXPECT_EQ(writeYaml(*doc),
            "b:\n  200: 1\n  n: null\n  t: true\na:\n- 1.5\n- x\n- 12345678901234567890123\n");
  EXPECT_EQ(writeYaml(*doc, 0),
            "{b: {200: 1, n: null, t: true}, a: [1.5, x, 12345678901234567890123]}\n");
  auto nested = readJsonText(R"({"a": {"b": {"c": 1}}})");
  EXPECT_EQ(writeYaml(*nested, 4), "a:\n    b:\n        c: 1\n");
}

TEST(YAMLWriterTest, TextStaysAsItIs) {
  JVDoc doc;
  std::string const longText(300, 'w');
  doc.setRoot(JV::Type::Object);
  doc.root()->setStringProperty("e", std::string("caf\xC3\xA9"));
  doc.root()->setStringProperty("long", longText);
  EXPECT_EQ(writeYaml(doc), "e: caf\xC3\xA9\nlong: " + longText + "\n");
}

// Values made of the strings most likely to be misread: numbers, literals, indicators, blanks.
class ValueGenerator {
 public:
  explicit ValueGenerator(unsigned seed) : random_(seed) {}

  JV* make(int depth) {
    // The root is always a collection; below it a third of the values are collections, up to
    // depth 4.
    int const kind = depth == 0 ? 4 + pick(2) : pick(depth > 3 ? 4 : 6);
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
        for (int i = pick(6); i > 0; --i) object->setProperty(text(), make(depth + 1));
        return object;
      }
    }
  }

 private:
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
        "",   "null", "true", "false", "1",  "1e5", "1.", "+7",   "007",  "#",
        "*",  "&",    "!",    "- ",    ": ", " ",   "~",  "yes",  "a",    "\xC3\xA9",
        "\n", "\t",   "'",    "\"",    "\\", "[",   "{",  ",",    "?",    "%",
        "@",  "`",    "0x1F", ".5",    "-",  "|",   ">",  "\x01", "  x  "};
    std::string result;
    for (int i = pick(3); i >= 0; --i) result += kPieces[pick(39)];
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
