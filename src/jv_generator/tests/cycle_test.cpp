// Schemas that reach themselves (rings of schemas, random grammars of "oneOf" and "anyOf"
// branches), and samples that grow with the width of a schema: each ends with a value or the
// located refusal, at a cost in proportion to the schemas, and no sample holds more than a
// generator allows.

#include <cstddef>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "corvane/test_support/chain_document.h"
#include "schema_document.h"

// Named, as the test sources are compiled in batches.
namespace corvane::jv_generator::cycles {
namespace {

using test::SchemaDocument;
using test::toJson;
using test::valueCount;

constexpr char const* kTooDeep = "Schema nests itself too deeply for a sample value";

// A sample of the schema, or the failure it ended with.
struct Outcome {
  std::unique_ptr<jv::JV> value;
  std::string failure;
  openapi::Node const* failing = nullptr;
};

Outcome sample(openapi::Schema const* root, SizeLimits const& limits = {}) {
  Outcome outcome;
  try {
    Generator generator(root);
    generator.setSizeLimits(limits);
    outcome.value = generator.generate();
  } catch (openapi::NodeError const& error) {
    outcome.failure = error.what();
    outcome.failing = error.node();
  }
  return outcome;
}

struct RingCase {
  char const* name;
  char const* version;
  char const* link;
  std::size_t links;
  // What the sample of S0 must be; the refusal names the schema `failing`.
  std::function<void(Outcome const&, SchemaDocument const&)> check;
};

void isString(Outcome const& outcome, SchemaDocument const& /*document*/) {
  ASSERT_TRUE(outcome.value) << outcome.failure;
  EXPECT_TRUE(outcome.value->isString()) << toJson(outcome.value.get());
}

auto refused(char const* failure, char const* failing) {
  return [failure, failing](Outcome const& outcome, SchemaDocument const& document) {
    ASSERT_FALSE(outcome.value) << toJson(outcome.value.get());
    EXPECT_EQ(outcome.failure, failure);
    EXPECT_EQ(outcome.failing, document.schema(failing));
  };
}

RingCase const kRingCases[] = {
    // Nothing ends the ring: the sample hands over from schema to schema until it may no more.
    {"OneOfTheNext", "3.0.3", R"({"oneOf": [{"$ref": NEXT}]})", 4000, refused(kTooDeep, "S1000")},
    {"AllOfTheNext", "3.0.3", R"({"allOf": [{"$ref": NEXT}]})", 4000, refused(kTooDeep, "S1000")},
    // A string matches each schema through its own branch; whether it also matches the next
    // schema comes back to the same question, which a walk that shows a match never reaches.
    {"OneOfTheNextOrAString", "3.0.3", R"({"oneOf": [{"$ref": NEXT}, {"type": "string"}]})", 4000,
     isString},
    {"AnyOfTheNextOrAString", "3.0.3", R"({"anyOf": [{"$ref": NEXT}, {"type": "string"}]})", 4000,
     isString},
    // Every schema of the ring merges the properties of all: one object of as many properties.
    {"ReferenceBesideProperties", "3.1.0",
     R"({"$ref": NEXT, "type": "object", "properties": {"pINDEX": {"type": "integer"}}})", 8000,
     [](Outcome const& outcome, SchemaDocument const& /*document*/) {
       ASSERT_TRUE(outcome.value) << outcome.failure;
       ASSERT_TRUE(outcome.value->isObject());
       EXPECT_EQ(outcome.value->objectValue().size(), 8000U);
       EXPECT_TRUE(outcome.value->hasProperty("p0"));
       EXPECT_TRUE(outcome.value->hasProperty("p7999"));
     }},
};

class RingTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingTest, EndsWithAValueOrTheRefusal) {
  SchemaDocument const document(test_support::schemaRing(GetParam().links, GetParam().link),
                                GetParam().version);
  GetParam().check(sample(document.schema("S0")), document);
}

INSTANTIATE_TEST_SUITE_P(Rings, RingTest, ::testing::ValuesIn(kRingCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Schemas that each extend the next, round a ring: checking a value against one comes back to the
// same check, which holds there, so every length gives the object of all their properties.
struct ExtendingRingCase {
  char const* name;
  char const* version;
  char const* link;
};

ExtendingRingCase const kExtendingRingCases[] = {
    {"ReferenceBesideProperties", "3.1.0",
     R"({"$ref": NEXT, "type": "object", "properties": {"pINDEX": {"type": "string"}}})"},
    {"AllOfTheNextAndRequiredProperties", "3.0.3",
     R"({"allOf": [{"$ref": NEXT},
                   {"type": "object", "required": ["pINDEX"],
                    "properties": {"pINDEX": {"type": "string"}}}]})"},
};

class ExtendingRingTest : public ::testing::TestWithParam<ExtendingRingCase> {};

TEST_P(ExtendingRingTest, EveryLengthGivesTheObjectOfAllProperties) {
  for (std::size_t const links : {1U, 2U, 200U, 201U}) {
    SCOPED_TRACE(links);
    SchemaDocument const document(test_support::schemaRing(links, GetParam().link),
                                  GetParam().version);
    Outcome const outcome = sample(document.schema("S0"));
    ASSERT_TRUE(outcome.value) << outcome.failure;
    ASSERT_TRUE(outcome.value->isObject());
    EXPECT_EQ(outcome.value->objectValue().size(), links);
    EXPECT_TRUE(outcome.value->property("p" + std::to_string(links - 1))->isString());
  }
}

INSTANTIATE_TEST_SUITE_P(Rings, ExtendingRingTest, ::testing::ValuesIn(kExtendingRingCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A base that lists its subtypes, each of which extends the base: a value of a subtype is checked
// against the base, which checks it against the subtype again.
TEST(Subtypes, ABaseThatListsItsSubtypesGivesValuesOfThem) {
  SchemaDocument const document(R"({
      "Base": {"type": "object", "required": ["kind"], "properties": {"kind": {"type": "string"}},
               "anyOf": [{"$ref": "#/components/schemas/Node"},
                         {"$ref": "#/components/schemas/Leaf"}]},
      "Leaf": {"allOf": [{"$ref": "#/components/schemas/Base"},
                         {"required": ["v"], "properties": {"v": {"type": "integer"}}}]},
      "Node": {"allOf": [{"$ref": "#/components/schemas/Base"},
                         {"properties": {"children": {"type": "array",
                                          "items": {"$ref": "#/components/schemas/Node"}}}}]}})",
                                "3.0.3");
  for (char const* root : {"Base", "Leaf", "Node"}) {
    SCOPED_TRACE(root);
    Outcome const outcome = sample(document.schema(root));
    ASSERT_TRUE(outcome.value) << outcome.failure;
    EXPECT_TRUE(outcome.value->property("kind")->isString()) << toJson(outcome.value.get());
  }
  Outcome const leaf = sample(document.schema("Leaf"));
  ASSERT_TRUE(leaf.value) << leaf.failure;
  EXPECT_TRUE(leaf.value->property("v")->isNumber()) << toJson(leaf.value.get());
}

// The same with "oneOf" and a discriminator, as descriptions commonly write their subtypes: each
// value is one subtype, not both.
TEST(Subtypes, ABaseWithOneOfItsSubtypesGivesOneOfThem) {
  SchemaDocument const document(R"({
      "Pet": {"type": "object", "required": ["petType"],
              "discriminator": {"propertyName": "petType"},
              "oneOf": [{"$ref": "#/components/schemas/Cat"}, {"$ref": "#/components/schemas/Dog"}]},
      "Cat": {"allOf": [{"$ref": "#/components/schemas/Pet"}, {"required": ["meow"]}]},
      "Dog": {"allOf": [{"$ref": "#/components/schemas/Pet"}, {"required": ["bark"]}]}})",
                                "3.0.3");
  Generator generator(document.schema("Pet"));
  std::set<std::string> kinds;
  for (int draw = 0; draw < 20; ++draw) {
    std::unique_ptr<jv::JV> const value = generator.generate();
    ASSERT_TRUE(value->hasProperty("petType")) << toJson(value.get());
    ASSERT_NE(value->hasProperty("meow"), value->hasProperty("bark")) << toJson(value.get());
    kinds.insert(value->hasProperty("meow") ? "Cat" : "Dog");
  }
  EXPECT_EQ(kinds.size(), 2U);
  for (char const* root : {"Cat", "Dog"}) {
    Outcome const outcome = sample(document.schema(root));
    EXPECT_TRUE(outcome.value) << root << ": " << outcome.failure;
  }
}

// `schemas` schemas, each a choice (`keyword`) of `width` others drawn at random and of `own`, in
// which OWN stands for the schema's own name.
std::string randomGrammar(unsigned seed, std::size_t schemas, std::size_t width,
                          char const* keyword, std::string const& own) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, schemas - 1);
  std::string text = "{";
  for (std::size_t index = 0; index < schemas; ++index) {
    std::string const name = "S" + std::to_string(index);
    if (index > 0) text += ", ";
    text += "\"" + name + "\": {\"" + keyword + "\": [";
    for (std::size_t branch = 0; branch < width; ++branch) {
      text += R"({"$ref": "#/components/schemas/S)" + std::to_string(pick(random)) + "\"}, ";
    }
    std::string branch = own;
    if (std::size_t const at = branch.find("OWN"); at != std::string::npos) {
      branch.replace(at, 3, name);
    }
    text += branch + "]}";
  }
  return text + "}";
}

struct GrammarCase {
  char const* name;
  std::size_t schemas;
  std::size_t width;
  char const* keyword;
  char const* own;
  // Whether every draw gives a value.
  bool alwaysAValue;
};

// Any string matches where the choice is "anyOf": whatever comes back to a schema holds there. A
// schema's own name matches its "oneOf" through its own branch, but the check comes back to the
// schema through the others, and taking it to hold there can make another branch match too: such
// a value is refused, as a search given up within a small budget here.
GrammarCase const kGrammarCases[] = {
    {"OneOfTwoOf100", 100, 2, "oneOf", R"({"type": "string", "enum": ["OWN"]})", false},
    {"OneOfThreeOf50", 50, 3, "oneOf", R"({"type": "string", "enum": ["OWN"]})", false},
    {"OneOfFourOf100", 100, 4, "oneOf", R"({"type": "string", "enum": ["OWN"]})", false},
    {"AnyOfThreeOf50", 50, 3, "anyOf", R"({"type": "string"})", true},
    {"AnyOfThreeOf200", 200, 3, "anyOf", R"({"type": "string"})", true},
};

class GrammarTest : public ::testing::TestWithParam<GrammarCase> {};

// A few grammars of each kind and a few values of each, as draws differ. A draw that keeps
// handing over from schema to schema takes the branch that nests nothing before it nests too
// deeply, so every draw ends with a string or the refusal of the root.
TEST_P(GrammarTest, EveryDrawIsAStringOrTheRefusal) {
  auto const& [name, schemas, width, keyword, own, alwaysAValue] = GetParam();
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    SchemaDocument const document(randomGrammar(seed, schemas, width, keyword, own), "3.0.3");
    for (char const* root : {"S0", "S1"}) {
      SCOPED_TRACE(root);
      Generator generator;
      generator.setSizeLimits({.work = 200'000});
      generator.setSchema(document.schema(root));
      for (int draw = 0; draw < 3; ++draw) {
        try {
          std::unique_ptr<jv::JV> const value = generator.generate();
          EXPECT_TRUE(value->isString()) << toJson(value.get());
        } catch (openapi::NodeError const& error) {
          EXPECT_FALSE(alwaysAValue) << error.what();
          EXPECT_STREQ(error.what(), "No sample value satisfies the schema");
          EXPECT_EQ(error.node(), document.schema(root));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Grammars, GrammarTest, ::testing::ValuesIn(kGrammarCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Ten optional properties that each lead to the next schema: every link multiplies the sample by
// eleven, 214 million values at eight links. Cut to what a sample may hold, the sample keeps its
// shallow properties and leaves out the deepest.
TEST(SampleSize, AWideSchemaLosesItsDeepestOptionalContentFirst) {
  SchemaDocument const document(test_support::schemaChain(
      8,
      R"({"type": "object", "properties": {"p0": {"$ref": NEXT}, "p1": {"$ref": NEXT},
          "p2": {"$ref": NEXT}, "p3": {"$ref": NEXT}, "p4": {"$ref": NEXT}, "p5": {"$ref": NEXT},
          "p6": {"$ref": NEXT}, "p7": {"$ref": NEXT}, "p8": {"$ref": NEXT},
          "p9": {"$ref": NEXT}}})",
      R"({"type": "string"})"));
  // Three full levels hold 1,111 values; four would hold 11,111.
  Outcome const small = sample(document.schema("S0"), {.maxValues = 2000});
  ASSERT_TRUE(small.value) << small.failure;
  EXPECT_EQ(valueCount(small.value.get()), 1111U);
  jv::JV const* deepest = small.value.get();
  for (int level = 0; level < 3; ++level) {
    ASSERT_EQ(deepest->objectValue().size(), 10U) << level;
    deepest = deepest->property("p9");
  }
  EXPECT_TRUE(deepest->objectValue().empty());

  Outcome const full = sample(document.schema("S0"));
  ASSERT_TRUE(full.value) << full.failure;
  EXPECT_LE(valueCount(full.value.get()), kMaxSampleValues);
  EXPECT_EQ(full.value->objectValue().size(), 10U);
}

// The same with ten required properties: the sample cannot be smaller, and is refused.
TEST(SampleSize, ASchemaWhoseRequiredContentIsTooLargeIsRefused) {
  SchemaDocument const document(test_support::schemaChain(
      6,
      R"({"type": "object", "required": ["p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8",
          "p9"], "properties": {"p0": {"$ref": NEXT}, "p1": {"$ref": NEXT},
          "p2": {"$ref": NEXT}, "p3": {"$ref": NEXT}, "p4": {"$ref": NEXT}, "p5": {"$ref": NEXT},
          "p6": {"$ref": NEXT}, "p7": {"$ref": NEXT}, "p8": {"$ref": NEXT},
          "p9": {"$ref": NEXT}}})",
      R"({"type": "string"})"));
  Outcome const outcome = sample(document.schema("S0"));
  EXPECT_EQ(outcome.failure, "The generated sample is larger than 100000 values");
  EXPECT_EQ(outcome.failing, document.schema("S0"));
}

// Texts count too: arrays of long texts keep the items they must have, and refuse when those
// alone are too long.
TEST(SampleSize, ASampleOfLongTextsKeepsToTheBytesItMayHold) {
  SchemaDocument const document(R"({
      "Optional": {"type": "array", "maxItems": 100, "items": {"$ref": "#/components/schemas/Row"}},
      "Required": {"type": "array", "minItems": 100, "items": {"$ref": "#/components/schemas/Row"}},
      "Row": {"type": "array", "minItems": 10, "maxItems": 10,
              "items": {"type": "string", "minLength": 1000}}})");
  SizeLimits const limits{.maxBytes = 100'000};
  Outcome const optional = sample(document.schema("Optional"), limits);
  ASSERT_TRUE(optional.value) << optional.failure;
  EXPECT_TRUE(optional.value->arrayValue().empty());
  Outcome const required = sample(document.schema("Required"), limits);
  EXPECT_EQ(required.failure, "The generated sample is larger than 100000 bytes");
}

// Entities in the way a large directory description writes them: each an "allOf" of a base entity
// whose discriminator maps every entity, with optional links to other entities (or an empty
// object) and lists of them. Unbounded, a sample of one grew to hundreds of MB; every sample here
// is checked against the schemas it must match, many of them with the same entities again.
TEST(SampleSize, ASampleOfEntitiesThatLinkEachOtherStaysWithinWhatASampleHolds) {
  constexpr std::size_t kEntities = 60;
  constexpr std::size_t kLinks = 24;
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, kEntities - 1);
  auto const ref = [](std::size_t index) {
    return R"({"$ref": "#/components/schemas/E)" + std::to_string(index) + "\"}";
  };
  std::string mapping;
  std::string entities;
  for (std::size_t index = 0; index < kEntities; ++index) {
    std::string const name = "E" + std::to_string(index);
    mapping += (index > 0 ? ", \"#" : "\"#") + name + R"(": "#/components/schemas/)" + name + "\"";
    std::string properties = R"("name": {"type": "string", "nullable": true})";
    for (std::size_t link = 0; link < kLinks; ++link) {
      std::string const target = ref(pick(random));
      properties += ", \"l" + std::to_string(link) + "\": ";
      properties += link % 3 == 2
                        ? R"({"type": "array", "items": )" + target + "}"
                        : R"({"anyOf": [)" + target + R"(, {"type": "object", "nullable": true}]})";
    }
    entities += ", \"" + name + R"(": {"allOf": [{"$ref": "#/components/schemas/entity"},)" +
                R"( {"type": "object", "properties": {)" + properties + "}}]}";
  }
  SchemaDocument const document(
      R"({"entity": {"type": "object", "required": ["@odata.type"], "properties": {)"
      R"("id": {"type": "string"}, "@odata.type": {"type": "string"}},)"
      R"( "discriminator": {"propertyName": "@odata.type", "mapping": {)" +
          mapping + "}}}" + entities + "}",
      "3.0.3");
  for (char const* root : {"E0", "E1", "E2"}) {
    Outcome const outcome = sample(document.schema(root));
    ASSERT_TRUE(outcome.value) << outcome.failure;
    EXPECT_LE(valueCount(outcome.value.get()), kMaxSampleValues);
    EXPECT_TRUE(outcome.value->hasProperty("@odata.type"));
  }
}

}  // namespace
}  // namespace corvane::jv_generator::cycles
