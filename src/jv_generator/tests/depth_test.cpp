// Schemas whose required content nests deep without reaching itself get their value, down to the
// nesting the reader allows; only a schema that reaches itself is refused as nesting itself. A
// value is checked as deep as it nests: what a check could not reach refuses the sample. Content
// longer than the caps is left out where it is optional, and refused where it is required.

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/json_reader.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/validation_result.h"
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

constexpr char const* kNoValue = "No sample value satisfies the schema";
constexpr char const* kTooDeepForTheReader =
    "Schema is nested more than 1000 levels deep, references counted";
// Where a check through compositions on the same value stops.
constexpr char const* kTooDeepForTheCheck =
    "Schema is nested more than 10000 levels deep, references counted";

// A choice whose branches lie past the nesting a document may have: the refusal says the place is
// too deep, not that no branch has a value (values of -5 to -1 match one branch alone).
TEST(FiniteDepth, ChoicePastTheNestingLimitIsTooDeep) {
  char const* const link =
      R"({"type": "object", "required": ["p"], "properties": {"p": {"$ref": NEXT}}})";
  char const* const leaf = R"({"type": "integer", "minimum": -5, "maximum": 5,
                               "oneOf": [{"type": "integer"}, {"minimum": 0}]})";
  for (std::size_t const links : {998U, 999U, 1000U, 1001U}) {
    SCOPED_TRACE(links);
    SchemaDocument const document(test_support::schemaChain(links, link, leaf), "3.0.3");
    Generator generator;
    // As sample data draws them, so that the branch of integers draws negative ones.
    generator.configuration().setNumericRange(-10L, 10L);
    generator.setSchema(document.schema("S0"));
    std::string failure;
    try {
      generator.generate();
    } catch (openapi::NodeError const& error) {
      failure = error.what();
    }
    EXPECT_EQ(failure, links == 998 ? "" : kTooDeepForTheReader);
  }
}

// `text` with every `placeholder` replaced by `replacement`.
std::string replaced(std::string_view text, std::string_view placeholder,
                     std::string_view replacement) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(placeholder); at != std::string_view::npos;
       at = text.find(placeholder, from)) {
    out.append(text.substr(from, at - from)).append(replacement);
    from = at + placeholder.size();
  }
  return out.append(text.substr(from));
}

// Our validator for schema S0 of a document's "components/schemas", formats asserted.
std::unique_ptr<jv::schema::JVSchema> validatorOf(std::string const& schemas) {
  std::string const text =
      R"({"$schema": "https://json-schema.org/draft/2020-12/schema", "$ref": "#/$defs/S0",
          "$defs": )" +
      replaced(schemas, "#/components/schemas/", "#/$defs/") + "}";
  auto const source = jv::readString(text, FileFormat::JSON);
  return test::formatAssertingValidator(source->root());
}

// Why our validator refuses `value`; empty when it accepts it.
std::string issues(jv::schema::JVSchema const& validator, jv::JV const* value) {
  jv::schema::JVValidationResult result;
  if (validator.validate(value, result)) return "";
  std::string text;
  for (auto const& issue : result.issues) text += issue.message + "; ";
  return text;
}

// Required content nests hundreds of levels down to a schema with a constraint that no part draws
// and only the check of the value holds to: the values are checked to the bottom and valid, or the
// sample is refused at a schema of the document.
enum class Ends { refused, valueOrRefused, value };

struct DeepLeaf {
  char const* name;
  char const* schema;
  Ends ends;
};

DeepLeaf const kDeepLeaves[] = {
    {"UnevaluatedBesideRequired",
     R"({"type": "object", "required": ["a"], "unevaluatedProperties": false})", Ends::refused},
    {"PropertyNamesOfNoName",
     R"({"type": "object", "propertyNames": {"maxLength": 0}, "minProperties": 2})", Ends::refused},
    {"DependentSchemaBelowItsRequired",
     R"({"type": "object", "required": ["a", "b"],
         "properties": {"a": {"type": "string"}, "b": {"type": "string"}},
         "dependentSchemas": {"a": {"maxProperties": 1}}})",
     Ends::refused},
    {"AllOfTwinWithAFormat",
     R"({"type": "object", "required": ["u"],
         "allOf": [{"properties": {"u": {"type": "string"}}},
                   {"properties": {"u": {"type": "string", "format": "uri"}}}]})",
     Ends::valueOrRefused},
    // 1.5 is a value; the least one, drawn so deep, is 0, which matches both.
    {"OneOfIntegerOrNumber", R"({"oneOf": [{"type": "integer"}, {"type": "number"}]})",
     Ends::valueOrRefused},
    {"String", R"({"type": "string"})", Ends::value},
};

// How a level requires the next, INNER.
struct DeepLink {
  char const* name;
  char const* link;
  // The JSON levels a link nests written out in full.
  std::size_t jsonLevels;
};

DeepLink const kDeepLinks[] = {
    {"Property", R"({"type": "object", "required": ["p"], "properties": {"p": INNER}})", 2},
    {"Item", R"({"type": "array", "minItems": 1, "maxItems": 1, "items": INNER})", 1},
    {"PrefixItem", R"({"type": "array", "minItems": 1, "prefixItems": [INNER]})", 2},
    {"AllOfEntryProperty",
     R"({"type": "object", "required": ["p"], "allOf": [{"properties": {"p": INNER}}]})", 4},
    {"DependentSchemaProperty",
     R"({"type": "object", "required": ["a"], "properties": {"a": {"type": "string"}},
         "dependentSchemas": {"a": {"required": ["p"], "properties": {"p": INNER}}}})",
     4},
};

// The JSON levels of the deepest leaf.
constexpr std::size_t kLeafJsonLevels = 6;
// Where none is found, the search for a value spends its work in checks of the whole value below
// each level: a hundredth of a sample's bounds it.
constexpr std::size_t kDeepWork = kMaxSampleWork / 100;

struct DeepCase {
  DeepLeaf leaf;
  DeepLink link;
  std::size_t links;
  // One schema written out in full, or a chain of components.
  bool inlined;
  char const* version;
};

std::vector<DeepCase> deepCases() {
  std::vector<DeepCase> cases;
  for (DeepLeaf const& leaf : kDeepLeaves) {
    for (DeepLink const& link : kDeepLinks) {
      for (char const* version : {"3.0.3", "3.1.0"}) {
        for (std::size_t const links : {250U, 400U, 999U}) {
          cases.push_back({leaf, link, links, false, version});
        }
        // Written out in full, as deep as the reader reads.
        for (std::size_t const links : {240U, 400U}) {
          if (links * link.jsonLevels < jv::kMaxJsonDepth - kLeafJsonLevels) {
            cases.push_back({leaf, link, links, true, version});
          }
        }
      }
    }
  }
  return cases;
}

// The "components/schemas" of a case, S0 first.
std::string deepSchemas(DeepCase const& deep) {
  if (!deep.inlined) {
    return test_support::schemaChain(
        deep.links, replaced(deep.link.link, "INNER", R"({"$ref": NEXT})"), deep.leaf.schema);
  }
  std::string schema = deep.leaf.schema;
  for (std::size_t level = 0; level < deep.links; ++level) {
    schema = replaced(deep.link.link, "INNER", schema);
  }
  return R"({"S0": )" + schema + "}";
}

class DeepCheckTest : public ::testing::TestWithParam<DeepCase> {};

TEST_P(DeepCheckTest, ValuesAreValidOrTheSampleIsRefusedAtASchema) {
  std::string const schemas = deepSchemas(GetParam());
  SchemaDocument const document(schemas, GetParam().version);
  auto const validator = validatorOf(schemas);
  Ends const ends = GetParam().leaf.ends;
  try {
    Generator generator(document.schema("S0"));
    generator.setSizeLimits({.work = kDeepWork});
    for (int draw = 0; draw < 2; ++draw) {
      std::unique_ptr<jv::JV> const value = generator.generate();
      EXPECT_EQ(issues(*validator, value.get()), "");
    }
    EXPECT_NE(ends, Ends::refused) << "a value where there is none";
  } catch (openapi::NodeError const& error) {
    EXPECT_NE(ends, Ends::value) << error.what();
    std::set<std::string> const refusals{kNoValue, kTooDeepForTheReader, kTooDeepForTheCheck};
    EXPECT_EQ(refusals.count(error.what()), 1U) << error.what();
    EXPECT_NE(dynamic_cast<openapi::Schema const*>(error.node()), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Leaves, DeepCheckTest, ::testing::ValuesIn(deepCases()),
                         [](auto const& paramInfo) {
                           DeepCase const& deep = paramInfo.param;
                           return std::string(deep.leaf.name) + deep.link.name +
                                  (deep.inlined ? "Inline" : "Chain") + std::to_string(deep.links) +
                                  "V" + deep.version[2];
                         });

// The members that "unevaluatedProperties" leaves alone are found however deep below it they are
// declared.
TEST(CheckDepth, PropertiesDeclaredFarBelowAreEvaluated) {
  std::string const chain = test_support::schemaChain(
      400, R"({"allOf": [{"$ref": NEXT}]})", R"({"properties": {"a": {"type": "string"}}})");
  std::string const schemas =
      R"({"R": {"type": "object", "required": ["a"], "unevaluatedProperties": false,
                "allOf": [{"$ref": "#/components/schemas/S0"}]}, )" +
      chain.substr(1);
  SchemaDocument const document(schemas);
  Outcome const outcome = sample(document.schema("R"));
  ASSERT_TRUE(outcome.value) << outcome.failure;
  EXPECT_TRUE(outcome.value->property("a")->isString()) << toJson(outcome.value.get());
}

// A check that would go deeper than it may refuses the whole sample at the schema where it stops,
// and leaves the generator as it was for the next value: a check that takes every level it may
// still ends with its value.
struct CheckLimitCase {
  char const* name;
  char const* link;
  char const* last;
  char const* failure;
  // Where the check of S0 stops.
  char const* stopsAt;
  // The root whose check takes every level it may, and its sample.
  char const* deepest;
  char const* value;
};

CheckLimitCase const kCheckLimitCases[] = {
    {"AllOfEntries", R"({"allOf": [{"$ref": NEXT}]})",
     R"({"type": "object", "properties": {"x": {"const": 1}}})", kTooDeepForTheCheck, "S10001",
     "S2000", R"({"x":1})"},
    // 42 is drawn without following the negations: it matches an odd number of them above 3.
    {"Negations", R"({"not": {"$ref": NEXT}})",
     R"({"type": "integer", "minimum": 3, "maximum": 3})", kTooDeepForTheReader, "S1000", "S11001",
     "42"},
};

class CheckLimitTest : public ::testing::TestWithParam<CheckLimitCase> {};

TEST_P(CheckLimitTest, RefusesTheSampleWhereTheCheckStops) {
  CheckLimitCase const& limit = GetParam();
  SchemaDocument const document(test_support::schemaChain(12'000, limit.link, limit.last));
  Generator generator;
  for (int round = 0; round < 2; ++round) {
    generator.setSchema(document.schema("S0"));
    try {
      generator.generate();
      ADD_FAILURE() << "generating succeeded";
    } catch (openapi::NodeError const& error) {
      EXPECT_STREQ(error.what(), limit.failure);
      EXPECT_EQ(error.node(), document.schema(limit.stopsAt));
    }
    generator.setSchema(document.schema(limit.deepest));
    EXPECT_EQ(toJson(generator.generate().get()), limit.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Chains, CheckLimitTest, ::testing::ValuesIn(kCheckLimitCases),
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
