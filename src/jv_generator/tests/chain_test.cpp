// Schemas that refer to the next one along many paths, and chains of many links: each ends with
// its sample or the refusal it has always ended with, at a cost that grows with the schemas rather
// than with the paths through them, and on a stack that does not grow with the chain.

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "corvane/test_support/chain_document.h"
#include "corvane/test_support/small_stack.h"
#include "schema_document.h"

namespace corvane::jv_generator {
namespace {

using test::SchemaDocument;
using test::toJson;

struct Outcome {
  // The sample, or the message of the failure.
  std::string text;
  // The schema the failure names; null for a sample.
  openapi::Node const* failing = nullptr;
};

Outcome sampleOrFailure(openapi::Schema const* root) {
  try {
    Generator generator(root);
    return Outcome{toJson(generator.generate().get())};
  } catch (openapi::NodeError const& error) {
    return Outcome{error.what(), error.node()};
  }
}

constexpr char const* kTooDeepForTheReader =
    "Schema is nested more than 1000 levels deep, references counted";
constexpr char const* kNoValue = "No sample value satisfies the schema";

struct ShapeCase {
  char const* name;
  char const* version;
  char const* link;
  std::size_t links;
  char const* last;
  char const* expected;
  // The schema a failure names; null for a sample.
  char const* failing;
};

// Each link refers to the next twice, so the last one is reached along 2^links paths.
ShapeCase const kShapeCases[] = {
    // The merged object shape of each link is worked out once, and its sample checked against
    // each schema once.
    {"AllOfTwiceOfAnObject24", "3.0.3", R"({"allOf": [{"$ref": NEXT}, {"$ref": NEXT}]})", 24,
     R"({"type": "object", "properties": {"x": {"enum": [1]}}, "required": ["x"]})", R"({"x":1})",
     nullptr},
    {"AllOfTwiceOfAnObject400", "3.0.3", R"({"allOf": [{"$ref": NEXT}, {"$ref": NEXT}]})", 400,
     R"({"type": "object", "properties": {"x": {"enum": [1]}}, "required": ["x"]})", R"({"x":1})",
     nullptr},
    // A value matches both branches or neither: the last link refuses every value, and so does
    // every link above it.
    {"OneOfTheSameTwice24", "3.0.3", R"({"oneOf": [{"$ref": NEXT}, {"$ref": NEXT}]})", 24,
     R"({"type": "string"})", kNoValue, "S0"},
    {"OneOfTheSameTwice400", "3.0.3", R"({"oneOf": [{"$ref": NEXT}, {"$ref": NEXT}]})", 400,
     R"({"type": "string"})", kNoValue, "S0"},
    // Every link requires the refused last one as a property's schema and as its entry.
    {"ReferenceBesideProperties24", "3.1.0",
     R"({"$ref": NEXT, "type": "object", "properties": {"a": {"$ref": NEXT}}})", 24,
     R"({"type": "string"})", kNoValue, "S0"},
    // The merged shape of each link declares "a" once more than the next one's: past the number
    // of declarations a value is checked against, the first link is refused, in time and memory
    // in proportion to the links, and not as nesting itself, which it does not.
    {"ReferenceBesideProperties400", "3.1.0",
     R"({"$ref": NEXT, "type": "object", "properties": {"a": {"$ref": NEXT}}})", 400,
     R"({"type": "string"})", kNoValue, "S0"},
    {"ReferenceBesideProperties20000", "3.1.0",
     R"({"$ref": NEXT, "type": "object", "properties": {"a": {"$ref": NEXT}}})", 20000,
     R"({"type": "string"})", kNoValue, "S0"},
    // The contradiction at the end is checked once for each value, not once along each path, and
    // refused where it is.
    {"AllOfTwiceOfAContradiction24", "3.0.3", R"({"allOf": [{"$ref": NEXT}, {"$ref": NEXT}]})", 24,
     R"({"allOf": [{"type": "string"}, {"type": "integer"}]})", kNoValue, "S24"},
    {"AnyOfTwiceOfAContradiction24", "3.0.3", R"({"anyOf": [{"$ref": NEXT}, {"$ref": NEXT}]})", 24,
     R"({"allOf": [{"type": "string"}, {"type": "integer"}]})", kNoValue, "S0"},
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, EndsWithItsSampleOrItsRefusal) {
  auto const& [name, version, link, links, last, expected, failing] = GetParam();
  SchemaDocument const document(test_support::schemaChain(links, link, last), version);
  Outcome const outcome = sampleOrFailure(document.schema("S0"));
  EXPECT_EQ(outcome.text, expected);
  EXPECT_EQ(outcome.failing, failing == nullptr ? nullptr : document.schema(failing));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapeCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Far more links than any limit lets a sample follow, on a stack that a walk nesting once per link
// would overflow long before the end. A finite chain is followed as deep as the reader nests
// values.
constexpr std::size_t kLongChain = 20'000;
constexpr std::size_t kStackBytes = 1024 * 1024;

struct StackCase {
  char const* name;
  char const* link;
  char const* expected;
};

StackCase const kStackCases[] = {
    {"Alias", R"({"$ref": NEXT})", kTooDeepForTheReader},
    {"Items", R"({"type": "array", "items": {"$ref": NEXT}})", "[]"},
    {"AllOf", R"({"allOf": [{"$ref": NEXT}]})", kTooDeepForTheReader},
    {"AnyOf", R"({"anyOf": [{"$ref": NEXT}]})", kTooDeepForTheReader},
    {"OneOf", R"({"oneOf": [{"$ref": NEXT}]})", kTooDeepForTheReader},
    {"Properties", R"({"type": "object", "properties": {"p": {"$ref": NEXT}}})",
     R"({"p":{"p":{"p":{"p":{"p":{"p":{"p":{"p":{}}}}}}}}})"},
    {"AdditionalProperties", R"({"type": "object", "additionalProperties": {"$ref": NEXT}})", "{}"},
    // 42 matches the last link's "not", but an even number of them stands above the integer 3:
    // the check that would tell stops first, as deep as the reader nests.
    {"Not", R"({"not": {"$ref": NEXT}})", kTooDeepForTheReader},
};

class StackTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackTest, ALongChainEndsWithinASmallStack) {
  SchemaDocument const document(test_support::schemaChain(
      kLongChain, GetParam().link, R"({"type": "integer", "minimum": 3, "maximum": 3})"));
  Outcome outcome;
  test_support::runOnSmallStack([&] { outcome = sampleOrFailure(document.schema("S0")); },
                                kStackBytes);
  EXPECT_EQ(outcome.text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Chains, StackTest, ::testing::ValuesIn(kStackCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::jv_generator
