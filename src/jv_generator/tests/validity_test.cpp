// Schemas whose parts cannot build a valid value by construction (overlapping "oneOf" branches,
// "not", "allOf" branches that disagree, keywords no part draws, formats beside other bounds):
// every sample is checked with our JSON Schema validator, formats asserted, and the choices the
// schema leaves open are all reached. Schemas that no draw satisfies are refused, never answered
// with an invalid value.

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/validation_result.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "schema_document.h"

namespace corvane::jv_generator {
namespace {

using test::SchemaDocument;
using test::single;
using test::toJson;

struct ValidityCase {
  char const* name;
  char const* schema;
  std::set<std::string> reached;  // samples that must occur among those drawn
};

ValidityCase const kValidityCases[] = {
    // Values of 5..10 match both branches, so only 0..4 and 11..15 are samples.
    {"OneOfOverlappingRanges",
     R"({"oneOf": [{"type": "integer", "minimum": 0, "maximum": 10},
                   {"type": "integer", "minimum": 5, "maximum": 15}]})",
     {"0", "4", "11", "15"}},
    // Every value of the first branch matches the second: only the second's empty object is one.
    {"OneOfBranchInsideAnother",
     R"({"oneOf": [{"type": "object", "required": ["a"], "properties": {"a": {"const": 1}}},
                   {"type": "object"}]})",
     {"{}"}},
    {"NotRulesOutAValue",
     R"({"type": "integer", "minimum": 1, "maximum": 3, "not": {"const": 2}})",
     {"1", "3"}},
    {"AllOfBranchesNarrowAProperty",
     R"({"allOf": [{"type": "object", "required": ["a"],
                    "properties": {"a": {"enum": ["x", "y"]}}},
                   {"properties": {"a": {"enum": ["y", "z"]}}}]})",
     {R"({"a":"y"})"}},
    {"TypedAnyOfKeepsItsType",
     R"({"type": "string", "anyOf": [{"const": 7}, {"const": "seven"}]})",
     {R"("seven")"}},
    // GitHub's webhook-fork: the later declaration, without the format, is drawn first.
    {"AllOfTwinKeepsTheFormat",
     R"({"allOf": [{"type": "object", "required": ["u"],
                    "properties": {"u": {"type": "string", "format": "uri"}}},
                   {"type": "object", "properties": {"u": {"type": "string"}}}]})",
     {}},
    // The branch's property must also meet "additionalProperties" beside it.
    {"AdditionalPropertiesBesideAnyOf",
     R"({"additionalProperties": {"type": "string", "maxLength": 2},
         "anyOf": [{"type": "object", "required": ["x"], "properties": {"x": {"type": "string"}}}]})",
     {R"({"x":""})"}},
    {"DependentSchemasAddTheirProperties",
     R"({"type": "object", "required": ["a"], "properties": {"a": {"const": "a"}},
         "dependentSchemas": {"a": {"required": ["b"], "properties": {"b": {"const": 1}}}}})",
     {R"({"a":"a","b":1})"}},
    {"DependentRequiredNamesAreRequired",
     R"({"type": "object", "maxProperties": 1, "dependentRequired": {"a": ["b"]},
         "properties": {"a": {"const": 1}, "b": {"const": 2}}})",
     {R"({"b":2})"}},
    {"PrefixItemsDrawnInOrder",
     R"({"type": "array", "prefixItems": [{"enum": ["first"]}, {"const": 2}], "minItems": 1,
         "maxItems": 3, "items": {"const": 3}})",
     {R"(["first"])", R"(["first",2])", R"(["first",2,3])"}},
    {"FalseItemsEndTheArrayAtItsPrefix",
     R"({"type": "array", "prefixItems": [{"const": 1}, {"const": 2}], "items": false})",
     {"[]", "[1]", "[1,2]"}},
    {"ContainsDrawsItsItems",
     R"({"type": "array", "contains": {"type": "string", "maxLength": 0}, "minContains": 2,
         "maxItems": 3})",
     {R"(["",""])", R"(["","",42])"}},
    {"ConditionTakesItsBranch",
     R"({"type": "integer", "minimum": -5, "maximum": 5, "if": {"minimum": 0},
         "then": {"enum": [3]}, "else": {"enum": [-3]}})",
     {"3", "-3"}},
    {"PropertyNamesRuleOutADeclaredName",
     R"({"type": "object", "maxProperties": 1, "propertyNames": {"maxLength": 1},
         "properties": {"a": {"const": 1}, "bb": {"const": 2}}})",
     {"{}", R"({"a":1})"}},
    {"UnevaluatedPropertiesFalse",
     R"({"type": "object", "required": ["a"], "properties": {"a": {"const": 1}},
         "anyOf": [{"properties": {"b": {"const": 2}}}], "unevaluatedProperties": false})",
     {R"({"a":1})"}},
    {"PasswordIsNeverEmpty", R"({"type": "string", "format": "password", "maxLength": 1})", {}},
    {"Int32NumbersAreWholeAndInRange",
     R"({"type": "number", "format": "int32", "minimum": 2147483646.5, "maximum": 1e10})",
     {"2147483647"}},
    {"FractionalMultipleOf",
     R"({"type": "number", "multipleOf": 0.25, "minimum": 0, "maximum": 0.5})",
     {"0", "0.25", "0.5"}},
    {"TypedEnumBesideAFormat",
     R"({"type": "string", "format": "date", "enum": ["2024-01-01", "soon"]})",
     {R"("2024-01-01")"}},
    // Optional places whose schema has no value are left out.
    {"OptionalEnumWithoutValueOfItsType",
     R"({"type": "object", "properties": {"size": {"type": "string", "enum": [2, 4]},
                                          "name": {"const": "n"}}})",
     {R"({"name":"n"})"}},
    {"OptionalEmptyEnumAndFalse",
     R"({"type": "object", "properties": {"a": {"enum": []}, "b": false, "c": {"const": 1}}})",
     {R"({"c":1})"}},
    // Times are written with a zone, which the pattern does not take.
    {"OptionalObjectWhoseRequiredPartHasNoValue",
     R"({"type": "object", "properties": {"one": {"type": "object", "required": ["t"],
         "properties": {"t": {"type": "string", "format": "time",
                              "pattern": "^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"}}}}})",
     {"{}"}},
    {"ItemsBeyondTheMinimumWithoutValue",
     R"({"type": "object", "properties": {"value": {"type": "array", "items": {"type": "object",
         "required": ["t"], "properties": {"t": {"type": "string", "format": "time",
                                                  "pattern": "^([01][0-9]|2[0-3]):[0-5][0-9]$"}}}}}})",
     {R"({"value":[]})"}},
    {"MinPropertiesTakesTheNextPropertyWithAValue",
     R"({"type": "object", "minProperties": 1, "maxProperties": 1,
         "properties": {"a": {"type": "array", "minItems": 500}, "b": {"const": 1}}})",
     {R"({"b":1})"}},
    // "a" is declared twice, with no value that both take.
    {"OptionalPropertyOfDisagreeingDefinitions",
     R"({"allOf": [{"type": "object", "properties": {"a": {"type": "string", "enum": ["y"]}}},
                   {"type": "object", "properties": {"a": {"const": "x"}, "b": {"const": 2}}}]})",
     {R"({"b":2})"}},
    {"ChoiceTakesTheBranchWithAValue",
     R"({"oneOf": [{"type": "string", "minLength": 5000}, {"const": 3}]})",
     {"3"}},
    {"TypeWithAValue",
     R"({"type": ["string", "integer"], "minLength": 5000, "minimum": 1, "maximum": 1})",
     {"1"}},
    {"PatternPropertiesMeetMinProperties",
     R"({"type": "object", "minProperties": 2, "additionalProperties": false,
         "patternProperties": {"^a": {"type": "string", "maxLength": 0}}})",
     {R"({"a":"","a1":""})"}},
    // Choices whose branches add to the object they sit in.
    {"OneOfRequiredNamesOfDeclaredProperties",
     R"({"type": "object", "properties": {"a": {"const": "x"}, "b": {"const": 1}},
         "oneOf": [{"required": ["a"]}, {"required": ["b"]}]})",
     {R"({"a":"x"})", R"({"b":1})"}},
    {"OneOfBranchesDeclareTheProperties",
     R"({"type": "object", "oneOf": [{"properties": {"a": {"const": "x"}}, "required": ["a"]},
                                     {"properties": {"b": {"const": 1}}, "required": ["b"]}]})",
     {R"({"a":"x"})", R"({"b":1})"}},
    {"ChoiceOfAnAllOfEntryJoinsTheObject",
     R"({"allOf": [{"anyOf": [{"type": "object", "required": ["type"],
                               "properties": {"type": {"const": "e1"}}},
                              {"type": "object", "required": ["type"],
                               "properties": {"type": {"const": "e2"}}}]},
                   {"type": "object", "properties": {"stream_id": {"const": "s"}}}]})",
     {R"({"stream_id":"s","type":"e1"})", R"({"stream_id":"s","type":"e2"})"}},
    // Each branch takes the other's objects but for a property it declares.
    {"OneOfOfObjectsWithoutRequiredNames",
     R"({"oneOf": [{"type": "object", "properties": {"a": {"const": "s"}}},
                   {"type": "object", "properties": {"b": {"const": 1}}}]})",
     {R"({"a":"s","b":42})", R"({"a":42,"b":1})"}},
    // A schema and another that extends it: every object of the extension is one of the schema,
    // so only an object of the schema whose extra property the extension refuses is one. A value
    // for "active" that breaks both is none.
    {"OneOfOfASchemaAndItsExtension",
     R"({"oneOf": [{"type": "object", "properties": {"active": {"type": "boolean"}}},
                   {"allOf": [{"type": "object", "properties": {"active": {"type": "boolean"}}},
                              {"properties": {"count": {"type": "integer"}}}]}]})",
     {R"({"count":"x"})"}},
    // A public hosting service's team membership: the branches declare the same properties and
    // require one each, so an object holding both matches both, and no property sets it apart;
    // another draw leaves one out. "t" has a value only where the search is wide.
    {"OneOfOfTheSamePropertiesRequiredApart",
     R"({"type": "object", "required": ["m1", "m2", "m3", "t"],
         "properties": {
           "t": {"type": "integer", "allOf": [{"type": "integer", "minimum": 100, "maximum": 100}]},
           "m1": {"oneOf": [{"type": "object", "required": ["a"], "properties": {"a": {}, "b": {}}},
                            {"type": "object", "required": ["b"], "properties": {"a": {}, "b": {}}}]},
           "m2": {"oneOf": [{"type": "object", "required": ["a"], "properties": {"a": {}, "b": {}}},
                            {"type": "object", "required": ["b"], "properties": {"a": {}, "b": {}}}]},
           "m3": {"oneOf": [{"type": "object", "required": ["a"], "properties": {"a": {}, "b": {}}},
                            {"type": "object", "required": ["b"], "properties": {"a": {}, "b": {}}}]}}})",
     {}},
    // The pattern's shortest samples are shorter than the schema asks.
    {"PatternLongerThanItsShortestSamples",
     R"({"type": "string", "minLength": 15, "maxLength": 34,
         "pattern": "^[A-Z]{2}[0-9]{2}[A-Z0-9]+$"})",
     {R"("AA00AAAAAAAAAAAAAAA")"}},
    {"PatternOfAnExactLength",
     R"({"type": "string", "minLength": 15, "maxLength": 15,
         "pattern": "^[A-Z]{2}[0-9]{2}[A-Z0-9]+$"})",
     {R"("AA00AAAAAAAAAAA")"}},
    {"PatternWithALongFixedPartOfAnExactLength",
     R"({"type": "string", "minLength": 100, "maxLength": 100, "pattern": "^a{90}[0-9]+$"})",
     {'"' + std::string(90, 'a') + std::string(10, '0') + '"'}},
    // Discord's message ids: the pattern's first sample alone cannot make the items differ.
    {"UniqueItemsOfAPattern",
     R"({"type": "array", "minItems": 2, "maxItems": 2, "uniqueItems": true,
         "items": {"type": "string", "pattern": "^(0|[1-9][0-9]*)$"}})",
     {}},
    {"ThenJoinsTheObject",
     R"({"type": "object", "if": true, "then": {"required": ["a"]}})",
     {R"({"a":42})"}},
    // A bound of an "allOf" entry beside the schema's own type is drawn.
    {"AllOfLengthBesideTheType",
     R"({"type": "string", "allOf": [{"type": "string", "minLength": 12}]})",
     {}},
    {"AllOfMinimumBesideTheType",
     R"({"type": "integer", "allOf": [{"type": "integer", "minimum": 100, "maximum": 100}]})",
     {"100"}},
};

class ValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(ValidityTest, EverySampleValidatesAndTheOpenChoicesAreReached) {
  auto const document = single(GetParam().schema);
  auto const source = jv::readString(GetParam().schema, FileFormat::JSON);
  auto const validator = test::formatAssertingValidator(source->root());
  Generator generator(document.schema());
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::unique_ptr<jv::JV> const value = generator.generate();
    jv::schema::JVValidationResult result;
    ASSERT_TRUE(validator->validate(value.get(), result))
        << toJson(value.get()) << (result.issues.empty() ? "" : result.issues.front().message);
    seen.insert(toJson(value.get()));
  }
  for (std::string const& sample : GetParam().reached) {
    EXPECT_EQ(seen.count(sample), 1U) << sample;
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, ValidityTest, ::testing::ValuesIn(kValidityCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A base that declares its discriminator property beside a "oneOf" of its subtypes, each an
// "allOf" of the base and more, gives a value of a subtype. (Our validator refuses a schema that
// comes back to itself with the same value, which the generator reads as a recursive type.)
TEST(Validity, BaseWithItsOwnPropertiesBesideItsSubtypesGivesASubtype) {
  SchemaDocument const document(R"({
    "Pet": {"type": "object", "required": ["petType"],
            "properties": {"petType": {"type": "string", "maxLength": 0}},
            "discriminator": {"propertyName": "petType"},
            "oneOf": [{"$ref": "#/components/schemas/Cat"}, {"$ref": "#/components/schemas/Dog"}]},
    "Cat": {"allOf": [{"$ref": "#/components/schemas/Pet"},
                      {"type": "object", "required": ["meow"], "properties": {"meow": {"const": 1}}}]},
    "Dog": {"allOf": [{"$ref": "#/components/schemas/Pet"},
                      {"type": "object", "required": ["bark"], "properties": {"bark": {"const": 2}}}]}
  })");
  Generator generator(document.schema("Pet"));
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) seen.insert(toJson(generator.generate().get()));
  EXPECT_EQ(seen,
            (std::set<std::string>{R"({"meow":1,"petType":""})", R"({"bark":2,"petType":""})"}));
}

// The choice of a public video platform's user response, by reference: the extension includes the
// schema itself, so a value that breaks the schema matches neither, and where the branches cannot
// differ there is no value at all.
TEST(Validity, ChoiceOfAReferencedSchemaAndItsExtension) {
  SchemaDocument const document(R"({
    "User": {"type": "object", "properties": {"active": {"type": "boolean"}}},
    "UserWithStats": {"allOf": [{"$ref": "#/components/schemas/User"},
                                {"properties": {"count": {"type": "integer"}}}]},
    "Either": {"oneOf": [{"$ref": "#/components/schemas/User"},
                         {"$ref": "#/components/schemas/UserWithStats"}]},
    "Same": {"type": "object", "oneOf": [{"$ref": "#/components/schemas/User"},
                                         {"allOf": [{"$ref": "#/components/schemas/User"}]}]}
  })");
  auto const inlined = jv::readString(R"({"oneOf": [
      {"type": "object", "properties": {"active": {"type": "boolean"}}},
      {"allOf": [{"type": "object", "properties": {"active": {"type": "boolean"}}},
                 {"properties": {"count": {"type": "integer"}}}]}]})",
                                      FileFormat::JSON);
  auto const validator = test::formatAssertingValidator(inlined->root());
  Generator generator(document.schema("Either"));
  for (int i = 0; i < 50; ++i) {
    std::unique_ptr<jv::JV> const value = generator.generate();
    jv::schema::JVValidationResult result;
    EXPECT_TRUE(validator->validate(value.get(), result)) << toJson(value.get());
  }
  Generator same(document.schema("Same"));
  try {
    same.generate();
    ADD_FAILURE() << "generating succeeded";
  } catch (openapi::NodeError const& error) {
    EXPECT_STREQ(error.what(), "No sample value satisfies the schema");
    EXPECT_EQ(error.node(), static_cast<openapi::Node const*>(document.schema("Same")));
  }
}

// Required content without a value refuses the sample where it is.
struct RequiredCase {
  char const* name;
  char const* schema;  // "P", which "S" requires as its property "p"
  char const* message;
};

RequiredCase const kRequiredCases[] = {
    {"TimeThatBreaksItsPattern",
     R"({"type": "string", "format": "time", "pattern": "^([01][0-9]|2[0-3]):[0-5][0-9]$"})",
     "No sample value satisfies the schema"},
    {"EnumWithoutValueOfItsType", R"({"type": "string", "enum": [2, 4]})",
     "Schema must have at least one enum value"},
    // No UUID matches the pattern, whose search gives up on one.
    {"FormatBesideAPatternThatGivesUp",
     R"({"type": "string", "format": "uuid",
         "pattern": "^(?:(?:(?:a{0,9}){0,9}){0,9}){0,9}$"})",
     "Regular expression too complex for the subject"},
    {"FormatBesideAPatternTheEngineRefuses",
     R"({"type": "string", "format": "date", "pattern": "^a{100000}$"})",
     "Invalid regular expression at offset 9: number too big in {} quantifier"},
    {"ChoiceWithoutABranchWithAValue",
     R"({"oneOf": [{"type": "array", "minItems": 500}, {"type": "string", "minLength": 5000}]})",
     "No sample value satisfies the schema"},
};

class RequiredTest : public ::testing::TestWithParam<RequiredCase> {};

TEST_P(RequiredTest, IsRefusedWhereItIs) {
  SchemaDocument const document(
      R"({"S": {"type": "object", "required": ["p"],
                "properties": {"p": {"$ref": "#/components/schemas/P"}}}, "P": )" +
      std::string(GetParam().schema) + "}");
  Generator generator(document.schema("S"));
  try {
    generator.generate();
    ADD_FAILURE() << "generating succeeded";
  } catch (openapi::NodeError const& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
    EXPECT_EQ(error.node(), static_cast<openapi::Node const*>(document.schema("P")));
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, RequiredTest, ::testing::ValuesIn(kRequiredCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

struct UnsatisfiableCase {
  char const* name;
  char const* schema;
};

UnsatisfiableCase const kUnsatisfiableCases[] = {
    // A public QR-code service's "ContactData": no branch's object is without properties.
    {"NoAdditionalPropertiesBesideAnyOfOfObjects",
     R"({"additionalProperties": false,
         "anyOf": [{"type": "object", "required": ["a"], "properties": {"a": {"type": "string"}}},
                   {"type": "object", "required": ["b"], "properties": {"b": {"type": "string"}}}]})"},
    {"AllOfTwinsOfDisjointFormats",
     R"({"allOf": [{"type": "object", "required": ["u"],
                    "properties": {"u": {"type": "string", "format": "uri"}}},
                   {"type": "object", "properties": {"u": {"type": "string", "format": "date-time"}}}]})"},
    {"ContainsItemsThatItemsRefuse",
     R"({"type": "array", "contains": {"type": "string"}, "minContains": 2,
         "items": {"type": "integer"}})"},
    {"FormatBeyondItsLength", R"({"type": "string", "format": "uri", "maxLength": 5})"},
    // Both branches take the same objects: no value matches one alone.
    {"OneOfOfASchemaAndAnAllOfOfIt",
     R"({"type": "object",
         "oneOf": [{"type": "object", "properties": {"b": {"type": "boolean"}}},
                   {"allOf": [{"type": "object", "properties": {"b": {"type": "boolean"}}}]}]})"},
    {"UnevaluatedPropertiesRefuseTheExtras",
     R"({"type": "object", "minProperties": 2, "properties": {"a": {"const": 1}},
         "unevaluatedProperties": {"type": "string"}})"},
};

class UnsatisfiableTest : public ::testing::TestWithParam<UnsatisfiableCase> {};

TEST_P(UnsatisfiableTest, IsRefusedAtTheSchema) {
  auto const document = single(GetParam().schema);
  Generator generator(document.schema());
  try {
    generator.generate();
    ADD_FAILURE() << "generating succeeded";
  } catch (openapi::NodeError const& error) {
    EXPECT_STREQ(error.what(), "No sample value satisfies the schema");
    EXPECT_EQ(error.node(), static_cast<openapi::Node const*>(document.schema()));
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, UnsatisfiableTest, ::testing::ValuesIn(kUnsatisfiableCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::jv_generator
