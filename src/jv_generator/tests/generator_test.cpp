#include "corvane/jv_generator/generator.h"

#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/fake_data/fake_data.h"
#include "corvane/foundation/regex.h"
#include "corvane/foundation/validators.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "corvane/test_support/chain_document.h"
#include "schema_document.h"

namespace corvane::jv_generator {
namespace {

using test::SchemaDocument;
using test::single;
using test::toJson;
using test::valueCount;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;

std::vector<std::string> samples(Generator& generator, int count) {
  std::vector<std::string> values;
  for (int i = 0; i < count; ++i) values.push_back(toJson(generator.generate().get()));
  return values;
}

std::vector<std::string> samplesOf(std::string const& schema, int count, unsigned long seed = 1) {
  SchemaDocument const document = single(schema);
  Generator generator(document.schema(), seed);
  return samples(generator, count);
}

TEST(Generator, SeedOneDrawsTheMinimalStandardSequence) {
  SchemaDocument const document = single(R"({"type": "integer"})");
  Generator generator;
  generator.configuration().setNumericRange(-10L, 10L);
  generator.setSchema(document.schema());
  EXPECT_THAT(samples(generator, 5), ElementsAre("-10", "-9", "2", "8", "10"));
}

TEST(Generator, SeedsZeroOneAndTheModulusGiveOneEngine) {
  std::string const schema = R"({"type": "array", "items": {"type": "number"}})";
  std::vector<std::string> const one = samplesOf(schema, 4, 1);
  EXPECT_EQ(samplesOf(schema, 4, 0), one);
  EXPECT_EQ(samplesOf(schema, 4, 2147483647), one);
  EXPECT_NE(samplesOf(schema, 4, 2), one);
}

// Schemas that allow exactly one value (or whose sample is fixed) give it on every call.
struct ConstantCase {
  char const* name;
  char const* schema;
  char const* expected;
};

constexpr ConstantCase kConstantCases[] = {
    {"IntegerBetweenFiveAndFive", R"({"type": "integer", "minimum": 5, "maximum": 5})", "5"},
    {"NumberBetweenEqualBounds", R"({"type": "number", "minimum": 2.5, "maximum": 2.5})", "2.5"},
    {"WholeNumberBetweenEqualBounds", R"({"type": "number", "minimum": 1, "maximum": 1})", "1"},
    {"ExclusiveBoundsAroundOne",
     R"({"type": "integer", "exclusiveMinimum": 0, "exclusiveMaximum": 2})", "1"},
    {"OnlyMultipleInRange", R"({"type": "integer", "minimum": 11, "maximum": 19,
                                "multipleOf": 7})",
     "14"},
    {"EmptyMaxLength", R"({"type": "string", "maxLength": 0})", R"("")"},
    {"Const", R"({"const": {"a": [1, null]}})", R"({"a":[1,null]})"},
    {"OneEnumValue", R"({"enum": ["only"]})", R"("only")"},
    {"BooleanOnlyTrue", R"({"type": "boolean", "enum": [true]})", "true"},
    {"BooleanOnlyFalse", R"({"type": "boolean", "enum": [false, "no"]})", "false"},
    {"Null", R"({"type": "null"})", "null"},
    {"EmptySchema", R"({})", "42"},
    {"UntypedBoundAllowingFortyTwo", R"({"minimum": 10})", "42"},
    {"UntypedPropertiesOnly", R"({"properties": {"a": {"type": "string"}}})", "42"},
    {"ArrayWithoutItems", R"({"type": "array", "minItems": 2, "maxItems": 2})", "[42,42]"},
    {"AllPropertiesWithoutBounds",
     R"({"type": "object", "required": ["a"], "properties": {"a": {"const": 1}, "b": {"const": 2},
         "c": {"type": "null"}}})",
     R"({"a":1,"b":2,"c":null})"},
    {"RequiredNameDeclaredNowhere", R"({"type": "object", "required": ["x"]})", R"({"x":42})"},
    // "minProperties" beyond the declared properties: undeclared ones fill the count.
    {"MinPropertiesWithoutProperties",
     R"({"type": "object", "minProperties": 1, "maxProperties": 10,
         "additionalProperties": {"type": "string", "maxLength": 0}})",
     R"({"property1":""})"},
    {"MinPropertiesBeyondProperties",
     R"({"type": "object", "minProperties": 3, "properties": {"a": {"const": 1},
         "property1": {"const": 2}}})",
     R"({"a":1,"property1":2,"property2":42})"},
    {"AdditionalPropertiesFalseAddsNothing",
     R"({"type": "object", "properties": {"a": {"const": 1}}, "additionalProperties": false})",
     R"({"a":1})"},
    {"PatternSample", R"({"type": "string", "pattern": "^[A-Z]{2}-\\d{3}$"})", R"("AA-000")"},
    {"JsonPointerFormat", R"({"type": "string", "format": "json-pointer"})", R"("/sample")"},
};

class ConstantTest : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(ConstantTest, EveryCallGivesTheOneValue) {
  for (std::string const& value : samplesOf(GetParam().schema, 4)) {
    EXPECT_EQ(value, GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, ConstantTest, ::testing::ValuesIn(kConstantCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Generator, ConstantIntegerStillAdvancesTheEngine) {
  SchemaDocument const document =
      single(R"({"type": "array", "minItems": 3, "maxItems": 3, "items": {"type": "integer",
                  "minimum": 5, "maximum": 5}})");
  SchemaDocument const plain = single(R"({"type": "array", "minItems": 3, "maxItems": 3,
                                           "items": {"type": "boolean"}})");
  Generator fives(document.schema());
  Generator booleans(plain.schema());
  fives.generate();
  booleans.generate();
  // Both consumed one step for the count and one per item, so they stand at the same place.
  EXPECT_EQ(toJson(fives.generate().get()), "[5,5,5]");
  Generator fresh(plain.schema());
  fresh.generate();
  fresh.generate();
  EXPECT_EQ(toJson(booleans.generate().get()), toJson(fresh.generate().get()));
}

// Each sample is one of the allowed values, and over many samples each allowed value appears.
struct ChoiceCase {
  char const* name;
  char const* schema;
  std::set<std::string> allowed;
};

ChoiceCase const kChoiceCases[] = {
    // Reverses "a string schema whose enum values are a and b yields random letters".
    {"TypedEnumYieldsItsValues", R"({"type": "string", "enum": ["a", "b"]})", {R"("a")", R"("b")"}},
    {"TypedEnumKeepsValuesOfItsTypes",
     R"({"type": ["integer", "null"], "enum": [1, "x", 2.5,
       null]})",
     {"1", "null"}},
    {"UntypedEnumMixingKinds", R"({"enum": [1, "x", null]})", {"1", R"("x")", "null"}},
    {"StringOrNull", R"({"type": ["string", "null"], "maxLength": 0})", {R"("")", "null"}},
    {"Boolean", R"({"type": "boolean"})", {"true", "false"}},
    // A duration has no sign: "-P10D" is no duration the format accepts.
    {"DurationWithoutSign",
     R"({"type": "string", "format": "duration"})",
     {R"("P10D")", R"("PT10H")"}},
    {"OneOfBranches",
     R"({"oneOf": [{"const": 1}, {"type": "string", "maxLength": 0}]})",
     {"1", R"("")"}},
    // Null would match both branches, which "oneOf" forbids.
    {"OneOfNeverNullWhenSeveralBranchesAllowIt",
     R"({"oneOf": [{"type": ["string", "null"], "maxLength": 0},
                   {"type": ["integer", "null"], "minimum": 1, "maximum": 1}]})",
     {R"("")", "1"}},
    {"AnyOfBranches", R"({"anyOf": [{"const": "x"}, {"type": "null"}]})", {R"("x")", "null"}},
    {"AllOfFirstTypedBranch",
     R"({"allOf": [{"description": "d"}, {"type": "boolean",
       "enum": [true, false]}, {"const": true}]})",
     {"true"}},
    {"AllOfMergesObjectBranches",
     R"({"allOf": [{"type": "object", "required": ["a"], "properties": {"a": {"const": 1}}},
                   {"properties": {"b": {"const": 2}}, "required": ["b"]}]})",
     {R"({"a":1,"b":2})"}},
    {"ExclusiveNumberBounds",
     R"({"type": "integer", "exclusiveMinimum": 1, "maximum": 3,
                                  "multipleOf": 1})",
     {"2", "3"}},
};

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, SamplesAreAllowedValuesAndCoverThem) {
  std::set<std::string> seen;
  for (std::string const& value : samplesOf(GetParam().schema, 60)) {
    EXPECT_EQ(GetParam().allowed.count(value), 1U) << value;
    seen.insert(value);
  }
  EXPECT_EQ(seen, GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Schemas, ChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Numeric bounds and counts: the range every sample falls in. A lone bound beyond the default
// range moves the other one with it (reverses "a minimum of 20 fails with Min must be less than or
// equal to max").
struct RangeCase {
  char const* name;
  char const* schema;
  double min;
  double max;
};

// Integer values measure themselves; strings, arrays and objects their length or size.
constexpr RangeCase kRangeCases[] = {
    {"DefaultIntegerRange", R"({"type": "integer"})", 0, 10},
    {"LoneMinimumAboveRange", R"({"type": "integer", "minimum": 20})", 20, 30},
    {"LoneMaximumBelowRange", R"({"type": "integer", "maximum": -20})", -30, -20},
    {"LoneExclusiveMinimum", R"({"type": "number", "exclusiveMinimum": 20})", 20.000001, 30},
    {"MultipleOfFive", R"({"type": "integer", "minimum": 1, "maximum": 24, "multipleOf": 5})", 5,
     20},
    {"NumberWithIntegerMultipleOf", R"({"type": "number", "minimum": 0.5, "maximum": 9.5,
                                        "multipleOf": 3})",
     3, 9},
    {"LoneMinLengthAboveRange", R"({"type": "string", "minLength": 20})", 20, 30},
    // 42 would break the bound: a number within it instead.
    {"UntypedBoundRulingOutFortyTwo", R"({"minimum": 100})", 100, 110},

    {"MaxLengthAloneStartsAtZero", R"({"type": "string", "maxLength": 3})", 0, 3},
    {"HugeMaxLengthIsCapped", R"({"type": "string", "minLength": 990, "maxLength": 100000})", 990,
     1000},
    {"LoneMinItemsAboveRange", R"({"type": "array", "minItems": 15})", 15, 25},
    {"HugeMaxItemsIsCapped", R"({"type": "array", "minItems": 95, "maxItems": 2147483647})", 95,
     100},
    {"MinPropertiesHonoured", R"({"type": "object", "minProperties": 2, "properties": {
       "a": {}, "b": {}, "c": {}, "d": {}}})",
     2, 4},
    {"MaxPropertiesBelowCount", R"({"type": "object", "maxProperties": 1, "properties": {
       "a": {}, "b": {}, "c": {}}})",
     0, 1},
};

double measure(jv::JV const* value) {
  if (value->isNumber()) return value->numberValue().toDouble();
  if (value->isString()) return static_cast<double>(value->stringValue().size());
  return static_cast<double>(value->size());
}

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, SamplesStayWithinTheRange) {
  SchemaDocument const document = single(GetParam().schema);
  Generator generator(document.schema());
  double low = GetParam().max;
  double high = GetParam().min;
  for (int i = 0; i < 200; ++i) {
    std::unique_ptr<jv::JV> const value = generator.generate();
    double const size = measure(value.get());
    ASSERT_THAT(size, AllOf(Ge(GetParam().min), Le(GetParam().max))) << toJson(value.get());
    low = std::min(low, size);
    high = std::max(high, size);
  }
  // The whole range is reached, not just a corner of it (numbers come close to both ends).
  EXPECT_LE(low, std::ceil(GetParam().min) + 0.5);
  EXPECT_GE(high, std::floor(GetParam().max) - 0.5);
}

INSTANTIATE_TEST_SUITE_P(Schemas, RangeTest, ::testing::ValuesIn(kRangeCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Formats with a part of their own: every sample passes the format's validator.
struct FormatCase {
  char const* format;
  bool (*isValid)(std::string_view);
};

bool isValidByte(std::string_view text) { return !text.empty() && isValidBase64(text); }
bool isValidDateTimeText(std::string_view text) { return isValidDateTime(text); }

constexpr FormatCase kFormatCases[] = {
    {"date-time", &isValidDateTimeText},
    {"date", &isValidDate},
    {"time", &isValidTime},
    {"duration", &isValidDuration},
    {"email", &isValidEmail},
    {"idn-email", &isValidEmail},
    {"hostname", &isValidHostname},
    {"idn-hostname", &isValidHostname},
    {"ipv4", &isValidIPv4},
    {"ipv6", &isValidIPv6},
    {"uri", &isValidUri},
    {"uri-reference", &isValidUriReference},
    {"iri", &isValidUri},
    {"iri-reference", &isValidUriReference},
    {"uri-template", &isValidUriTemplate},
    {"uuid", &isValidUuid},
    {"byte", &isValidByte},
    {"json-pointer", &isValidJsonPointer},
    {"relative-json-pointer", &isValidRelativeJsonPointer},
    {"regex", &isValidRegex},
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, EverySamplePassesTheFormatValidator) {
  fake_data::sharedFakeData().seed(17);
  std::string const schema =
      std::string(R"({"type": "string", "format": ")") + GetParam().format + R"("})";
  for (std::string const& json : samplesOf(schema, 50)) {
    ASSERT_GE(json.size(), 2U);
    std::string const text = json.substr(1, json.size() - 2);
    EXPECT_TRUE(GetParam().isValid(text)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatTest, ::testing::ValuesIn(kFormatCases),
                         [](auto const& paramInfo) {
                           std::string name = paramInfo.param.format;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// An integer's bounds beyond 64 bits (1e20 in a real description) are clamped to that range, so
// that values are still drawn as longs where the range holds 64-bit values (else see
// numeric_test.cpp).
TEST(Generator, IntegerBoundsBeyondSixtyFourBitsAreClamped) {
  struct Case {
    char const* schema;
    long min;
    long max;
  };
  constexpr long kLowest = std::numeric_limits<long>::min();
  constexpr long kHighest = std::numeric_limits<long>::max();
  for (auto const& [schema, min, max] :
       {Case{R"({"type": "integer", "minimum": 7, "maximum": 1e20})", 7, kHighest},
        Case{R"({"type": "integer", "minimum": -1e20, "maximum": -5})", kLowest, -5}}) {
    SCOPED_TRACE(schema);
    SchemaDocument const document = single(schema);
    Generator generator(document.schema());
    for (int i = 0; i < 20; ++i) {
      std::unique_ptr<jv::JV> const value = generator.generate();
      ASSERT_TRUE(value->isNumber() && value->numberValue().isInteger()) << toJson(value.get());
      EXPECT_GE(value->numberValue().compare(min), 0) << toJson(value.get());
      EXPECT_LE(value->numberValue().compare(max), 0) << toJson(value.get());
    }
  }
}

TEST(Generator, PlainStringsAreLettersOfTheDrawnLength) {
  for (std::string const& json : samplesOf(R"({"type": "string", "minLength": 3,
                                                 "maxLength": 3})",
                                           20)) {
    EXPECT_TRUE(Regex("^\"[A-Za-z]{3}\"$").matches(json)) << json;
  }
}

TEST(Generator, PatternSamplesMatchTheWholePattern) {
  // Unanchored: the sample must still be a whole match, not merely contain one.
  for (char const* pattern : {"[a-f0-9]{8}", "^v\\d+(\\.\\d+){2}$", "(GET|POST|PUT)",
                              "^[^@\\s]+@[^@\\s]+$", "^\\p{Lu}[a-z]*$"}) {
    SCOPED_TRACE(pattern);
    SchemaDocument const document(R"({"S": {"type": "string", "pattern": )" +
                                  toJson(std::make_unique<jv::JV>(pattern).get()) + "}}");
    Generator generator(document.schema());
    std::unique_ptr<jv::JV> const value = generator.generate();
    EXPECT_TRUE(Regex(pattern).matches(value->stringValue())) << value->stringValue();
  }
}

TEST(Generator, RequiredReferenceGetsTheComponentsSample) {
  SchemaDocument const document(R"({
    "Owner": {"type": "object", "required": ["id"], "properties": {"id": {"const": 7}}},
    "S": {"type": "object", "required": ["owner"],
          "properties": {"owner": {"$ref": "#/components/schemas/Owner"}}}})");
  Generator generator(document.schema("S"));
  EXPECT_EQ(toJson(generator.generate().get()), R"({"owner":{"id":7}})");
}

TEST(Generator, SelfReferenceStopsAtTheDepthLimit) {
  // Every property is generated when neither minProperties nor maxProperties is given, so
  // without the limit "parent" would nest forever; at depth 8 the nullable parent is null and
  // the children array empty.
  SchemaDocument const document(R"({"S": {"type": "object", "properties": {
      "parent": {"oneOf": [{"type": "null"}, {"$ref": "#/components/schemas/S"}]},
      "children": {"type": "array", "items": {"$ref": "#/components/schemas/S"}}}}})");
  Generator generator(document.schema());
  for (int i = 0; i < 5; ++i) {
    std::string const json = toJson(generator.generate().get());
    EXPECT_LT(json.size(), 2'000'000U);
  }
  SchemaDocument const chain(R"({"S": {"type": ["object", "null"], "required": ["next"],
      "properties": {"next": {"$ref": "#/components/schemas/S"}}}})");
  Generator chainGenerator(chain.schema());
  for (int i = 0; i < 10; ++i) {
    std::string const json = toJson(chainGenerator.generate().get());
    EXPECT_TRUE(Regex(R"(^(\{"next":)*null\}*$)").matches(json)) << json;
  }
}

// Checks a node of the tree below and returns the depth of the deepest node (the node itself: 0).
int checkDeepNode(jv::JV const* node, int depth) {
  EXPECT_EQ(toJson(node->property("box")), R"({"x":1})");
  // Nodes sit at every second level (object, children array, object...): from the fourth node on
  // the value is minimal, its optional "note" left out and its children empty.
  if (depth >= 4) {
    EXPECT_EQ(toJson(node), R"({"box":{"x":1},"children":[]})");
  }
  int deepest = depth;
  for (jv::JV const* child : node->property("children")->arrayValue()) {
    deepest = std::max(deepest, checkDeepNode(child, depth + 1));
  }
  return deepest;
}

TEST(Generator, DeepValuesKeepOnlyWhatTheSchemaRequires) {
  SchemaDocument const document(R"({"S": {"type": "object", "required": ["box", "children"],
      "properties": {"note": {"type": "string"},
        "box": {"type": "object", "required": ["x"], "properties": {"x": {"const": 1}}},
        "children": {"type": "array", "items": {"$ref": "#/components/schemas/S"}}}}})");
  Generator generator(document.schema());
  int deepest = 0;
  for (int i = 0; i < 10; ++i) {
    std::unique_ptr<jv::JV> const value = generator.generate();
    deepest = std::max(deepest, checkDeepNode(value.get(), 0));
  }
  EXPECT_EQ(deepest, 4);
}

TEST(Generator, PastTheBudgetValuesKeepOnlyWhatTheSchemaRequires) {
  SchemaDocument const document(R"({"S": {"type": "object", "required": ["id"], "properties": {
      "id": {"const": 1}, "tags": {"type": "array", "items": {"type": "string"}},
      "children": {"type": "array", "items": {"$ref": "#/components/schemas/S"}}}}})");
  Generator spent(document.schema());
  spent.setSizeLimits({.budget = 1, .maxValues = 1000});
  for (std::string const& value : samples(spent, 5)) EXPECT_EQ(value, R"({"id":1})");

  // Unbounded, the optional properties nest to the depth limit; with a budget the value stops
  // growing soon after it, each value still complete.
  Generator unbounded(document.schema());
  Generator budgeted(document.schema());
  budgeted.setSizeLimits({.budget = 50, .maxValues = 1000});
  std::size_t largestUnbounded = 0;
  for (int i = 0; i < 20; ++i) {
    largestUnbounded = std::max(largestUnbounded, valueCount(unbounded.generate().get()));
    std::unique_ptr<jv::JV> const value = budgeted.generate();
    EXPECT_LE(valueCount(value.get()), 60U) << toJson(value.get());
  }
  EXPECT_GT(largestUnbounded, 200U);
}

TEST(Generator, ASampleThatOutgrowsTheCapStopsThere) {
  SchemaDocument const document = single(R"({"type": "array", "minItems": 100, "items": {
      "type": "array", "minItems": 100, "items": {"type": "integer"}}})");
  Generator generator(document.schema());
  generator.setSizeLimits({.budget = 0, .maxValues = 1000});
  try {
    generator.generate();
    ADD_FAILURE() << "generating succeeded";
  } catch (openapi::NodeError const& error) {
    EXPECT_STREQ(error.what(), "The generated sample is larger than 1000 values");
    EXPECT_EQ(error.node(), document.schema());
  }
}

// A generator walking several roots keeps the parts of the schemas they share; restarted, it
// draws for each root what a new generator would.
TEST(Generator, ARestartedGeneratorDrawsForAnotherRootWhatANewOneWould) {
  SchemaDocument const document(R"({
      "Item": {"type": "object", "properties": {"n": {"type": "integer"},
                                                  "flag": {"type": "boolean"}}},
      "List": {"type": "array", "maxItems": 4, "items": {"$ref": "#/components/schemas/Item"}},
      "Pair": {"type": "object", "required": ["first", "rest"], "properties": {
          "first": {"$ref": "#/components/schemas/Item"},
          "rest": {"$ref": "#/components/schemas/List"}}}})");
  Generator shared;
  for (char const* root : {"List", "Pair", "Item", "List"}) {
    SCOPED_TRACE(root);
    Generator fresh(document.schema(root));
    shared.restart();
    shared.setSchema(document.schema(root));
    EXPECT_EQ(samples(shared, 3), samples(fresh, 3));
  }
}

// Parts built before a change of the settings are built again for the next root.
TEST(Generator, SettingsChangedBetweenRootsReachTheSharedSchemas) {
  SchemaDocument const document(R"({
      "Count": {"type": "integer"},
      "A": {"type": "array", "minItems": 1, "items": {"$ref": "#/components/schemas/Count"}},
      "B": {"type": "object", "required": ["c"],
            "properties": {"c": {"$ref": "#/components/schemas/Count"}}}})");
  Generator generator;
  generator.configuration().setNumericRange(5L, 5L);
  generator.setSchema(document.schema("A"));
  EXPECT_EQ(toJson(generator.generate().get()).substr(0, 2), "[5");
  generator.configuration().setNumericRange(9L, 9L);
  generator.setSchema(document.schema("B"));
  EXPECT_EQ(toJson(generator.generate().get()), R"({"c":9})");
}

TEST(Generator, TextLengthShortensStringsDownToTheirMinLength) {
  SchemaDocument const document(R"({
      "Long": {"type": "string", "maxLength": 5000},
      "Unbounded": {"type": "string", "minLength": 2},
      "Demanding": {"type": "string", "minLength": 30, "maxLength": 5000}})");
  struct Row {
    char const* schema;
    std::size_t min;
    std::size_t max;
  };
  for (Row const row : {Row{"Long", 0, 8}, Row{"Unbounded", 2, 8}, Row{"Demanding", 30, 30}}) {
    SCOPED_TRACE(row.schema);
    Generator generator;
    generator.setSizeLimits({.textLength = 8});
    generator.setSchema(document.schema(row.schema));
    for (int i = 0; i < 50; ++i) {
      std::size_t const length = generator.generate()->stringValue().size();
      EXPECT_THAT(length, AllOf(Ge(row.min), Le(row.max)));
    }
  }
}

TEST(Generator, SettingTheSameRootAgainBuildsNothing) {
  SchemaDocument const document = single(R"({"type": "integer"})");
  Generator generator(document.schema());
  generator.configuration().setNumericRange(100L, 100L);
  generator.setSchema(document.schema());
  for (std::string const& value : samples(generator, 10)) {
    EXPECT_THAT(std::stol(value), AllOf(Ge(0), Le(10)));
  }
}

TEST(Generator, TwoGeneratorsWithOneSeedRepeatEngineValues) {
  std::string const schema = R"({"type": "object", "minProperties": 0, "properties": {
      "n": {"type": "number"}, "i": {"type": "integer"}, "b": {"type": "boolean"},
      "e": {"enum": [1, 2, 3]}, "a": {"type": "array", "items": {"type": "integer"}}}})";
  EXPECT_EQ(samplesOf(schema, 10, 99), samplesOf(schema, 10, 99));
}

// Failures are NodeErrors located at the schema that cannot be served, with exact texts. They come
// when a value is asked: a schema without a value fails only where a sample needs one.
struct FailureCase {
  char const* name;
  char const* schemas;
  char const* pointer;        // the component whose generator fails
  char const* failingSchema;  // the component the error carries ("" for a nested inline one)
  char const* message;
};

constexpr FailureCase kFailureCases[] = {
    // Bounds out of order accept no value: the schema is false before any part looks at them.
    {"ItemCountsOutOfOrder", R"({"S": {"type": "array", "minItems": 5, "maxItems": 2}})", "S", "S",
     "Cannot generate a JV object for a falsy schema"},
    {"IntegerBoundsOutOfOrder", R"({"S": {"type": "integer", "minimum": 5, "maximum": 2}})", "S",
     "S", "Cannot generate a JV object for a falsy schema"},
    {"LengthsOutOfOrder", R"({"S": {"type": "string", "minLength": 5, "maxLength": 2}})", "S", "S",
     "Cannot generate a JV object for a falsy schema"},
    {"EmptyExclusiveRange",
     R"({"S": {"type": "integer", "exclusiveMinimum": 1, "exclusiveMaximum": 2}})", "S", "S",
     "No sample value satisfies the schema"},
    {"BooleanWithoutBooleanEnum", R"({"S": {"type": "boolean", "enum": ["yes"]}})", "S", "S",
     "Boolean schema with no true or false value"},
    {"TypedEnumWithoutValueOfItsType", R"({"S": {"type": "integer", "enum": ["x"]}})", "S", "S",
     "Schema must have at least one enum value"},
    {"MaxPropertiesBelowRequired", R"({"S": {"type": "object", "maxProperties": 0,
       "required": ["a"], "properties": {"a": {}}}})",
     "S", "S", "Max properties is greater than the number of optional properties"},
    {"MinPropertiesBeyondClosedProperties", R"({"S": {"type": "object", "minProperties": 3,
       "properties": {"a": {}, "b": {}}, "additionalProperties": false}})",
     "S", "S", "No sample value satisfies the schema"},
    {"MinPropertiesAboveCap", R"({"S": {"type": "object", "minProperties": 500}})", "S", "S",
     "Minimum count 500 is above the sample limit of 100"},
    // A required item that no value matches: the array matches none either.
    {"FalseRequiredItem", R"({"F": {"not": {}}, "S": {"type": "array", "minItems": 1,
       "items": {"$ref": "#/components/schemas/F"}}})",
     "S", "S", "Cannot generate a JV object for a falsy schema"},
    {"MinItemsAboveCap", R"({"S": {"type": "array", "minItems": 101}})", "S", "S",
     "Minimum count 101 is above the sample limit of 100"},
    {"MinLengthAboveCap", R"({"S": {"type": "string", "minLength": 5000}})", "S", "S",
     "Minimum count 5000 is above the sample limit of 1000"},
    {"PatternThatDoesNotCompile", R"({"S": {"type": "string", "pattern": "a{2,1}"}})", "S", "S",
     ""},
    {"PatternWithBackreference", R"({"S": {"type": "string", "pattern": "^(a)\\1$"}})", "S", "S",
     "Cannot build sample strings: backreference at offset 4"},
    {"PatternWithoutSampleInLength",
     R"({"S": {"type": "string", "pattern": "^a{1,3}$", "minLength": 5}})", "S", "S",
     "No sample string matches the pattern"},
    {"RequiredSelfReference", R"({"S": {"type": "object", "required": ["next"],
       "properties": {"next": {"$ref": "#/components/schemas/S"}}}})",
     "S", "S", "Schema nests itself too deeply for a sample value"},
    {"ContradictoryAllOf", R"({"S": {"allOf": [{"type": "boolean", "enum": [true]},
       {"const": 3}]}})",
     "S", "S", "No sample value satisfies the schema"},
    {"SelfChoiceWithoutEnd", R"({"S": {"oneOf": [{"$ref": "#/components/schemas/S"}]}})", "S", "S",
     "Schema nests itself too deeply for a sample value"},
};

class FailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, IsANodeErrorOnTheSchema) {
  SchemaDocument const document(GetParam().schemas);
  openapi::Schema const* const root = document.schema(GetParam().pointer);
  try {
    Generator generator(root);
    generator.generate();
    ADD_FAILURE() << "generating succeeded";
  } catch (openapi::NodeError const& error) {
    if (*GetParam().message != '\0') {
      EXPECT_STREQ(error.what(), GetParam().message);
    }
    EXPECT_EQ(error.node(), document.schema(GetParam().failingSchema));
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, FailureTest, ::testing::ValuesIn(kFailureCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Generator, WithoutARootGeneratingFails) {
  Generator generator;
  EXPECT_THROW(generator.generate(), openapi::NodeError);
}

struct ChainCase {
  char const* name;
  char const* link;
  std::size_t links;
  char const* last;
  // The sample, or the message of the failure.
  char const* expected;
};

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

// What a schema accepts depends on the whole chain below it, however long: the answer is the
// model's, which is worked out once per link.
TEST_P(ChainTest, EndsWithItsSampleOrTheNestingLimit) {
  auto const& [name, link, links, last, expected] = GetParam();
  SchemaDocument const document(test_support::schemaChain(links, link, last));
  try {
    Generator generator(document.schema("S0"));
    EXPECT_EQ(toJson(generator.generate().get()), expected);
  } catch (openapi::NodeError const& error) {
    EXPECT_STREQ(error.what(), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainTest,
    ::testing::Values(
        // Finite, but deeper than the reader nests values.
        ChainCase{"AllOf", R"({"allOf": [{"$ref": NEXT}]})", 100'000, R"({"type": "string"})",
                  "Schema is nested more than 1000 levels deep, references counted"},
        ChainCase{"OneOf", R"({"oneOf": [{"$ref": NEXT}]})", 100'000, R"({"type": "string"})",
                  "Schema is nested more than 1000 levels deep, references counted"},
        // Drawn without following the chain, and checked as deep as the reader nests, above the
        // string that an even number of negations asks for.
        ChainCase{"Not", R"({"not": {"$ref": NEXT}})", 100'000, R"({"type": "string"})",
                  "Schema is nested more than 1000 levels deep, references counted"},
        // Each link is an object through its entry: the properties are merged once per link, and
        // the sample is checked against every link down to where the check stops.
        ChainCase{"AllOfAnObject", R"({"allOf": [{"$ref": NEXT}]})", 9'000,
                  R"({"type": "object", "properties": {"x": {"const": 1}}})", R"({"x":1})"},
        ChainCase{"AllOfAnObjectPastTheCheck", R"({"allOf": [{"$ref": NEXT}]})", 100'000,
                  R"({"type": "object", "properties": {"x": {"const": 1}}})",
                  "Schema is nested more than 10000 levels deep, references counted"},
        // Found truthy through the whole chain, so it is sampled without following it.
        ChainCase{"TruthyThroughAThousandLinks", R"({"allOf": [{"$ref": NEXT}]})", 1000, "{}",
                  "42"},
        ChainCase{"TruthyThroughEveryLink", R"({"allOf": [{"$ref": NEXT}]})", 100'000, "{}", "42"},
        // An odd number of negations of a truthy end accepts nothing.
        ChainCase{"FalsyThroughEveryLink", R"({"not": {"$ref": NEXT}})", 100'001, "{}",
                  "Cannot generate a JV object for a falsy schema"}),
    [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::jv_generator
