// Schemas whose required content nests deep without reaching itself get their value, down to the
// nesting the reader allows; only a schema that reaches itself is refused as nesting itself.
// Content longer than the caps is left out where it is optional, and refused where it is required.

#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "corvane/test_support/chain_document.h"
#include "schema_document.h"

// Named, as the test sources are compiled in batches.
namespace corvane::jv_generator::depth {
namespace {

using test::SchemaDocument;
using test::toJson;

struct Outcome {
  std::unique_ptr<jv::JV> value;
  std::string failure;
  openapi::Node const* failing = nullptr;
};

Outcome sample(openapi::Schema const* root) {
  Outcome outcome;
  try {
    Generator generator(root);
    outcome.value = generator.generate();
  } catch (openapi::NodeError const& error) {
    outcome.failure = error.what();
    outcome.failing = error.node();
  }
  return outcome;
}

// How many objects and arrays enclose the innermost value, following the first member or item.
std::size_t nesting(jv::JV const* value) {
  std::size_t levels = 0;
  while (value->isObject() || value->isArray()) {
    if (value->isObject() && value->objectValue().empty()) break;
    if (value->isArray() && value->arrayValue().empty()) break;
    value = value->isObject() ? value->objectValue().begin()->second : value->arrayValue().front();
    ++levels;
  }
  return levels;
}

// One schema written out in full, `levels` objects each requiring "p" around a string.
std::string nestedObjects(std::size_t levels) {
  std::string text = R"({"type": "string"})";
  for (std::size_t level = 0; level < levels; ++level) {
    text = R"({"type": "object", "required": ["p"], "properties": {"p": )" + text + "}}";
  }
  return text;
}

TEST(FiniteDepth, OneSchemaOfNestedRequiredObjectsGetsItsValue) {
  // The reader nests 1,000 values: an object and its properties take two each.
  for (std::size_t const levels : {24U, 25U, 300U}) {
    SCOPED_TRACE(levels);
    Outcome const outcome = sample(test::single(nestedObjects(levels)).schema());
    ASSERT_TRUE(outcome.value) << outcome.failure;
    EXPECT_EQ(nesting(outcome.value.get()), levels);
  }
}

struct ChainCase {
  char const* name;
  char const* link;
  // Objects and arrays each link nests.
  std::size_t levelsPerLink;
};

ChainCase const kChainCases[] = {
    {"RequiredProperty",
     R"({"type": "object", "required": ["p"], "properties": {"p": {"$ref": NEXT}}})", 1},
    {"RequiredArrayOfOne",
     R"({"type": "object", "required": ["a"],
         "properties": {"a": {"type": "array", "minItems": 1, "items": {"$ref": NEXT}}}})",
     2},
    {"AllOfEntry",
     R"({"allOf": [{"type": "object", "required": ["p"], "properties": {"p": {"$ref": NEXT}}}]})",
     1},
    {"Reference", R"({"$ref": NEXT})", 0},
};

class FiniteChainTest : public ::testing::TestWithParam<ChainCase> {};

// A chain of distinct schemas ends: it gets its value however deep, up to the nesting a document
// written out in full may have; past it the refusal says so, not that the schema nests itself.
TEST_P(FiniteChainTest, GetsItsValueDownToTheNestingLimit) {
  auto const& [name, link, levelsPerLink] = GetParam();
  for (std::size_t const links : {13U, 25U, 400U}) {
    SCOPED_TRACE(links);
    SchemaDocument const document(test_support::schemaChain(links, link, R"({"type": "string"})"));
    Outcome const outcome = sample(document.schema("S0"));
    ASSERT_TRUE(outcome.value) << outcome.failure;
    EXPECT_EQ(nesting(outcome.value.get()), links * levelsPerLink);
  }
  SchemaDocument const document(test_support::schemaChain(1500, link, R"({"type": "string"})"));
  Outcome const outcome = sample(document.schema("S0"));
  EXPECT_EQ(outcome.failure, "Schema is nested more than 1000 levels deep, references counted");
}

INSTANTIATE_TEST_SUITE_P(Chains, FiniteChainTest, ::testing::ValuesIn(kChainCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A schema that requires itself is refused as nesting itself, at the schema where it stops.
TEST(FiniteDepth, ASchemaThatRequiresItselfNestsItself) {
  SchemaDocument const document(test_support::schemaRing(3, R"({"type": "object", "required": ["p"],
                                      "properties": {"p": {"$ref": NEXT}}})"));
  Outcome const outcome = sample(document.schema("S0"));
  EXPECT_EQ(outcome.failure, "Schema nests itself too deeply for a sample value");
  EXPECT_NE(outcome.failing, nullptr);
}

// Content that the caps refuse (an array of at least 500 items, a text of 5,000 characters, an
// object of 500 properties) is left out where it is optional: the property, or the array item
// beyond the minimum. Where it is required the sample is refused at that content.
TEST(Caps, OptionalContentAboveTheCapsIsLeftOut) {
  SchemaDocument const document(R"({
      "Big": {"type": "array", "minItems": 500},
      "Long": {"type": "string", "minLength": 5000},
      "Wide": {"type": "object", "minProperties": 500},
      "Holder": {"type": "object", "required": ["a"],
                 "properties": {"a": {"type": "string"},
                                "big": {"$ref": "#/components/schemas/Big"},
                                "long": {"$ref": "#/components/schemas/Long"},
                                "wide": {"$ref": "#/components/schemas/Wide"},
                                "list": {"type": "array", "maxItems": 3,
                                         "items": {"$ref": "#/components/schemas/Long"}}}},
      "Requires": {"type": "object", "required": ["long"],
                   "properties": {"long": {"$ref": "#/components/schemas/Long"}}}})");
  for (int draw = 0; draw < 5; ++draw) {
    Outcome const holder = sample(document.schema("Holder"));
    ASSERT_TRUE(holder.value) << holder.failure;
    EXPECT_TRUE(holder.value->hasProperty("a"));
    for (char const* leftOut : {"big", "long", "wide"}) {
      EXPECT_FALSE(holder.value->hasProperty(leftOut)) << toJson(holder.value.get());
    }
    if (jv::JV const* list = holder.value->property("list")) {
      EXPECT_TRUE(list->arrayValue().empty()) << toJson(holder.value.get());
    }
  }
  Outcome const required = sample(document.schema("Requires"));
  EXPECT_EQ(required.failure, "Minimum count 5000 is above the sample limit of 1000");
  EXPECT_EQ(required.failing, document.schema("Long"));
}

}  // namespace
}  // namespace corvane::jv_generator::depth
