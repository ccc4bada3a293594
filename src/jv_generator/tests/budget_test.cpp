// Every sample's search is bounded by a budget of work, whatever the shape of its schemas: random
// grammars that mix every kind of composition end with a value or a located refusal. Samples are
// sized by the text they are written as, escapes included.

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "schema_document.h"

// Named, as the test sources are compiled in batches.
namespace corvane::jv_generator::budget {
namespace {

using test::SchemaDocument;

// `schemas` schemas, each of a kind drawn at random, referring to `width` others drawn at random:
// a choice of others or its own name, a choice of others or any string, an "allOf" of another and
// an object of others, an object requiring one of others, an object of optional others, an array
// of another, another but not another, and a choice among a merge, a choice and an integer.
std::string mixedGrammar(unsigned seed, std::size_t schemas, std::size_t width) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pickSchema(0, schemas - 1);
  std::uniform_int_distribution<int> pickKind(0, 7);
  std::uniform_int_distribution<int> pickMinItems(0, 2);
  auto const other = [&] {
    return R"({"$ref": "#/components/schemas/S)" + std::to_string(pickSchema(random)) + "\"}";
  };
  auto const others = [&](std::size_t count) {
    std::vector<std::string> list;
    for (std::size_t i = 0; i < count; ++i) list.push_back(other());
    return list;
  };
  auto const joined = [](std::vector<std::string> const& items) {
    std::string text;
    for (std::string const& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
  };
  auto const properties = [&](char const* prefix) {
    std::string text;
    for (std::size_t i = 0; i < width; ++i) {
      text += (i == 0 ? "\"" : ", \"") + std::string(prefix) + std::to_string(i) + "\": " + other();
    }
    return text;
  };
  std::string text = "{";
  for (std::size_t index = 0; index < schemas; ++index) {
    std::string const name = "S" + std::to_string(index);
    std::string schema;
    switch (pickKind(random)) {
      case 0:
        schema = R"({"oneOf": [)" + joined(others(width)) + R"(, {"type": "string", "enum": [")" +
                 name + "\"]}]}";
        break;
      case 1:
        schema = R"({"anyOf": [)" + joined(others(width)) + R"(, {"type": "string"}]})";
        break;
      case 2:
        schema = R"({"allOf": [)" + other() + R"(, {"type": "object", "properties": {)" +
                 properties("q") + "}}]}";
        break;
      case 3:
        schema =
            R"({"type": "object", "required": ["p0"], "properties": {)" + properties("p") + "}}";
        break;
      case 4:
        schema = R"({"type": "object", "properties": {)" + properties("o") + "}}";
        break;
      case 5:
        schema = R"({"type": "array", "minItems": )" + std::to_string(pickMinItems(random)) +
                 R"(, "items": )" + other() + "}";
        break;
      case 6:
        schema = R"({"allOf": [)" + other() + R"(, {"not": )" + other() + "}]}";
        break;
      default:
        schema = R"({"oneOf": [{"allOf": [)" + joined(others(2)) + R"(]}, {"anyOf": [)" +
                 joined(others(width)) + R"(]}, {"type": "integer"}]})";
        break;
    }
    text += (index == 0 ? "\"" : ", \"") + name + "\": " + schema;
  }
  return text + "}";
}

bool isLocatedRefusal(std::string const& message) {
  return message == "No sample value satisfies the schema" ||
         message == "Schema nests itself too deeply for a sample value" ||
         message.starts_with("The generated sample is larger than");
}

// Without a budget such grammars held a sample for minutes. With a small one each draw ends at
// once: a value, or the refusal located at a schema.
TEST(Budget, EveryDrawOfAMixedGrammarEnds) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    SchemaDocument const document(mixedGrammar(seed, 300, 4), "3.0.3");
    for (char const* root : {"S0", "S1", "S2"}) {
      SCOPED_TRACE(root);
      Generator generator;
      generator.setSizeLimits({.work = 100'000});
      generator.setSchema(document.schema(root));
      for (int draw = 0; draw < 2; ++draw) {
        try {
          EXPECT_NE(generator.generate(), nullptr);
        } catch (openapi::NodeError const& error) {
          EXPECT_TRUE(isLocatedRefusal(error.what())) << error.what();
          EXPECT_NE(error.node(), nullptr);
        }
      }
    }
  }
}

// A value whose search runs out where an earlier value's did not is drawn again the way that one
// was found: asking for more values never loses those a root has.
TEST(Budget, EveryLaterValueIsFoundWhereTheFirstIs) {
  std::size_t roots = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    SchemaDocument const document(mixedGrammar(seed, 300, 4), "3.0.3");
    for (char const* root : {"S0", "S1", "S2", "S3", "S4", "S5"}) {
      SCOPED_TRACE(root);
      Generator generator;
      generator.setSizeLimits({.work = 20'000});
      generator.setSchema(document.schema(root));
      try {
        generator.generate();
      } catch (openapi::NodeError const&) {
        continue;
      }
      ++roots;
      for (int value = 1; value < 6; ++value) {
        SCOPED_TRACE(value);
        EXPECT_NO_THROW(generator.generate());
      }
    }
  }
  EXPECT_GT(roots, 0U);
}

// The same at the budget every sample has, once.
TEST(Budget, AMixedGrammarEndsWithinTheDefaultBudget) {
  SchemaDocument const document(mixedGrammar(7, 1000, 8), "3.0.3");
  try {
    EXPECT_NE(Generator(document.schema("S0")).generate(), nullptr);
  } catch (openapi::NodeError const& error) {
    EXPECT_TRUE(isLocatedRefusal(error.what())) << error.what();
  }
}

// The value or the refusal of `root`, asked once at the budget every sample has.
void expectValueOrRefusal(openapi::Schema const* root) {
  try {
    EXPECT_NE(Generator(root).generate(), nullptr);
  } catch (openapi::NodeError const& error) {
    EXPECT_TRUE(isLocatedRefusal(error.what())) << error.what();
    EXPECT_NE(error.node(), nullptr);
  }
}

// Shapes whose draws fail deep down again and again: a failed draw costs its returns, not the
// unwinding of every level below, and a text drawn again is not checked again round the ring, so
// each ends within the budget (they held a sample for half a minute).
TEST(Budget, DrawsThatFailDeepDownEndWithinTheDefaultBudget) {
  auto const ref = [](int index) {
    return R"({"$ref": "#/components/schemas/S)" + std::to_string(index) + "\"}";
  };
  // Twenty schemas of the mixed kinds whose S1 took 30 seconds.
  auto const merge = [&](int entry, char const* prefix, int property) {
    return R"({"allOf": [)" + ref(entry) + R"(, {"type": "object", "properties": {")" + prefix +
           R"(": )" + ref(property) + "}}]}";
  };
  auto const required = [&](int first, int second) {
    return R"({"type": "object", "required": ["p0"], "properties": {"p0": )" + ref(first) +
           R"(, "p1": )" + ref(second) + "}}";
  };
  auto const choice = [&](int first, int second) {
    return R"({"oneOf": [{"allOf": [)" + ref(first) + ", " + ref(second) + R"(]}, {"anyOf": [)" +
           ref(first) + ", " + ref(second) + R"(]}, {"type": "integer"}]})";
  };
  auto const negated = [&](int entry, int negation) {
    return R"({"allOf": [)" + ref(entry) + R"(, {"not": )" + ref(negation) + "}]}";
  };
  std::vector<std::string> const twenty = {
      required(18, 17),
      merge(11, "q0", 19),
      choice(18, 2),
      R"({"oneOf": [)" + ref(15) + ", " + ref(8) + R"(, {"type": "string", "enum": ["s3"]}]})",
      required(6, 15),
      choice(12, 4),
      required(4, 16),
      negated(0, 2),
      merge(18, "q0", 1),
      R"({"type": "object", "properties": {"p0": )" + ref(0) + R"(, "p1": )" + ref(8) + "}}",
      choice(19, 12),
      negated(12, 18),
      choice(4, 11),
      R"({"anyOf": [)" + ref(1) + ", " + ref(4) + R"(, {"type": "string"}]})",
      choice(6, 8),
      negated(9, 13),
      negated(18, 11),
      negated(18, 7),
      R"({"type": "array", "minItems": 2, "items": )" + ref(0) + "}",
      merge(10, "q0", 17)};
  std::string schemas = "{";
  for (std::size_t i = 0; i < twenty.size(); ++i) {
    schemas += (i == 0 ? "\"S" : ", \"S") + std::to_string(i) + "\": " + twenty[i];
  }
  SchemaDocument const grammar(schemas + "}", "3.1.0");
  expectValueOrRefusal(grammar.schema("S1"));
  // A ring of choices between the next schema and a name of its own: every text checked runs
  // round the 8,000 schemas.
  constexpr int kRing = 8000;
  std::string ring = "{";
  for (int i = 0; i < kRing; ++i) {
    ring += (i == 0 ? "\"S" : ", \"S") + std::to_string(i) + R"(": {"oneOf": [)" +
            ref((i + 1) % kRing) + R"(, {"type": "string", "enum": ["s)" + std::to_string(i) +
            "\"]}]}";
  }
  SchemaDocument const rings(ring + "}", "3.1.0");
  expectValueOrRefusal(rings.schema("S0"));
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    for (std::size_t const size : {20U, 100U}) {
      SchemaDocument const document(mixedGrammar(seed, size, 4), "3.0.3");
      expectValueOrRefusal(document.schema("S0"));
    }
  }
}

// Texts are counted as written: a quote takes two bytes, a control character six.
TEST(SampleSize, TextsAreSizedWithTheirEscapes) {
  for (char const* character : {R"(\")", R"(\u0001)"}) {
    SCOPED_TRACE(character);
    std::string text;
    for (int i = 0; i < 1000; ++i) text += character;
    std::string required;
    std::string properties;
    for (int i = 0; i < 40; ++i) {
      std::string const name = "\"p" + std::to_string(i) + "\"";
      required += (i == 0 ? "" : ", ") + name;
      properties +=
          (i == 0 ? "" : ", ") + name + R"(: {"type": "string", "enum": [")" + text + "\"]}";
    }
    SchemaDocument const document(R"({"S": {"type": "object", "required": [)" + required +
                                  R"(], "properties": {)" + properties + "}}}");
    // 40 texts of 1,000 characters fit in 60,000 bytes; written, they take 80,000 or more.
    Generator generator;
    generator.setSizeLimits({.maxBytes = 60'000});
    generator.setSchema(document.schema());
    try {
      generator.generate();
      ADD_FAILURE() << "a sample was made";
    } catch (openapi::NodeError const& error) {
      EXPECT_STREQ(error.what(), "The generated sample is larger than 60000 bytes");
    }
  }
}

}  // namespace
}  // namespace corvane::jv_generator::budget
