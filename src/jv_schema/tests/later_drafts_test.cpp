/*
 * Checks how schemas compiled under the draft 6, 7, 2019-09 and 2020-12 dialects validate
 * instances and reject bad keyword values. Most cases are table rows: each row is compiled with
 * compileAs under its dialect URI and run through validateWith. The verdict and the full ordered
 * list of issue messages are then compared against the row. Compile-error rows must throw JVError
 * with an exact message and a non-null node. A few standalone tests cover values of the wrong JSON
 * kind, ignored anchor names, the base64 decoder behind contentEncoding and the built-in OpenAPI
 * 3.1 meta-schema.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv_schema/builtin_schemas.h"
#include "draft7/base64.h"
#include "schema_test_support.h"

namespace corvane::jv::schema {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing_support::compileAs;
using testing_support::validateWith;

// One validation row, which picks the draft rules through its dialect URI and holds schema and
// instance as JSON text. An empty messages list means no issue at all is expected, even when valid
// is false, as in BoundsFailWithoutIssue.
struct Case {
  char const* name;
  char const* dialect;
  char const* schema;
  char const* instance;
  bool valid;
  // Compared with ElementsAreArray, so count and order must match exactly. Issues from subschemas
  // can stay even on a passing verdict: MinContainsZeroAcceptsNoMatch is valid yet lists two
  // messages.
  std::vector<std::string> messages;
};

// Prints only the row name, so gtest's parameter output names the case instead of dumping every
// field.
std::ostream& operator<<(std::ostream& out, Case const& c) { return out << c.name; }

// Pairs of rows pin behaviour that differs between drafts. With a $ref beside "type": "number",
// the draft 6 row accepts "x", while the draft 7 row expects "x" rejected without messages.
// additionalItems alone is ignored in 2019-09 and is no keyword at all in 2020-12. Content
// keywords reject bad input in draft 7 but only annotate in 2019-09. ConstAcceptsAnEqualNumber
// shows const compares numbers by value, so 1.0 matches 1.
Case const kCases[] = {
    // Draft 6.
    {"ConstAcceptsAnEqualNumber", kDraft6Uri, R"({"const": 1})", "1.0", true, {}},
    {"ConstRejectsAnotherKind",
     kDraft6Uri,
     R"({"const": 1})",
     R"("1")",
     false,
     {"value does not match const"}},
    {"ConstComparesStructures",
     kDraft6Uri,
     R"({"const": [1, {"a": 2}]})",
     "[1]",
     false,
     {"value does not match const"}},
    {"BoundsFailWithoutIssue", kDraft6Uri, R"({"minimum": 5})", "4", false, {}},
    {"ExclusiveMaximumExcludesTheLimit", kDraft6Uri, R"({"exclusiveMaximum": 5})", "5", false, {}},
    {"BoundsIgnoreOtherKinds", kDraft6Uri, R"({"minimum": 5})", R"("4")", true, {}},
    {"ContainsNeedsAMatch",
     kDraft6Uri,
     R"({"contains": {"type": "integer"}})",
     "[]",
     false,
     {"array item does not match schema", "array item does not match schema"}},
    {"ContainsDropsTheIssuesOfOtherItemsWhenOneMatches",
     kDraft6Uri,
     R"({"contains": {"type": "integer"}})",
     R"(["a", 1])",
     true,
     {}},
    {"ContainsKeepsTheIssuesOfItemsWhenNoneMatches",
     kDraft6Uri,
     R"({"contains": {"type": "integer"}})",
     R"(["a"])",
     false,
     {"type mismatch", "array item does not match schema", "array item does not match schema"}},
    {"MaxContainsCountsMatches",
     kDraft6Uri,
     R"({"contains": {"type": "integer"}, "maxContains": 1})",
     "[1, 2]",
     false,
     {"array contains too many items matching schema", "array item does not match schema"}},
    {"MinContainsCountsMatches",
     kDraft6Uri,
     R"({"contains": {"type": "integer"}, "minContains": 2})",
     R"([1, "a"])",
     false,
     {"array does not contain enough items matching schema", "array item does not match schema"}},
    {"MinContainsZeroAcceptsNoMatch",
     kDraft6Uri,
     R"({"contains": {"type": "integer"}, "minContains": 0})",
     R"(["a"])",
     true,
     {"type mismatch", "array item does not match schema"}},
    {"CountsWithoutContainsDoNothing", kDraft6Uri, R"({"minContains": 2})", "[]", true, {}},
    {"PropertyNamesCheckEveryName",
     kDraft6Uri,
     R"({"propertyNames": {"maxLength": 3}})",
     R"({"abcd": 1, "ab": 2})",
     false,
     {"string is too long", "property name abcd is invalid"}},
    {"FalsePropertyNamesAcceptsTheEmptyObject",
     kDraft6Uri,
     R"({"propertyNames": false})",
     "{}",
     true,
     {}},
    {"Draft6RefKeepsDefinitionsBesideIt",
     kDraft6Uri,
     R"({"$ref": "#/definitions/s", "definitions": {"s": {"type": "string"}}, "type": "number"})",
     R"("x")",
     true,
     {}},
    // Draft 7.
    {"ThenAppliesWhenIfPasses",
     kDraft7Uri,
     R"({"if": {"type": "integer"}, "then": {"minimum": 5}})",
     "3",
     false,
     {"values does not match the then schema"}},
    {"IfIssuesAreNotKept",
     kDraft7Uri,
     R"({"if": {"type": "integer"}, "then": {"minimum": 5}})",
     R"("x")",
     true,
     {}},
    {"ElseAppliesWhenIfFails",
     kDraft7Uri,
     R"({"if": false, "else": false})",
     "1",
     false,
     {"values does not match the else schema"}},
    {"ThenWithoutIfDoesNothing", kDraft7Uri, R"({"then": false})", "1", true, {}},
    {"ConditionalRunsBeforeType",
     kDraft7Uri,
     R"({"type": "integer", "if": {"type": "string"}, "then": {"maxLength": 1}})",
     R"("ab")",
     false,
     {"string is too long", "values does not match the then schema"}},
    {"Base64ContentIsChecked",
     kDraft7Uri,
     R"({"contentEncoding": "base64"})",
     R"("abc")",
     false,
     {"invalid base64 string"}},
    {"JsonContentIsChecked",
     kDraft7Uri,
     R"({"contentMediaType": "application/json"})",
     R"("{")",
     false,
     {"invalid JSON string"}},
    {"Base64JsonContentIsDecodedFirst",
     kDraft7Uri,
     R"({"contentEncoding": "base64", "contentMediaType": "application/json"})",
     R"("eyJhIjogMX0=")",
     true,
     {}},
    {"BadBase64JsonContentGetsBothIssues",
     kDraft7Uri,
     R"({"contentEncoding": "base64", "contentMediaType": "application/json"})",
     R"("e30")",
     false,
     {"invalid base64 string", "invalid JSON string"}},
    {"Draft7RefHidesDefinitionsBesideIt",
     kDraft7Uri,
     R"({"$ref": "#/definitions/s", "definitions": {"s": {"type": "string"}}})",
     R"("x")",
     false,
     {}},
    // Draft 2019-09.
    {"RefKeepsItsSiblings",
     kDraft201909Uri,
     R"({"$defs": {"s": {"minLength": 2}}, "$ref": "#/$defs/s", "type": "string"})",
     "42",
     false,
     {"type mismatch"}},
    {"RefTargetApplies",
     kDraft201909Uri,
     R"({"$defs": {"s": {"minLength": 2}}, "$ref": "#/$defs/s", "type": "string"})",
     R"("a")",
     false,
     {"string is too short"}},
    {"AnchorNamesASchema",
     kDraft201909Uri,
     R"({"$defs": {"a": {"$anchor": "my-anchor_1:x.y", "type": "string"}}, "$ref": "#my-anchor_1:x.y"})",
     "1",
     false,
     {"type mismatch"}},
    {"DependentRequiredNamesEachMissingProperty",
     kDraft201909Uri,
     R"({"dependentRequired": {"a": ["c", "b", "c"]}})",
     R"({"a": 1})",
     false,
     {"property b is required", "property c is required"}},
    {"DependentSchemasApplyToTheObject",
     kDraft201909Uri,
     R"({"dependentSchemas": {"a": {"required": ["b"]}}})",
     R"({"a": 1})",
     false,
     {"Required property 'b' is missing", "property a is invalid"}},
    {"ItemsMarkTheirItemsEvaluated",
     kDraft201909Uri,
     R"({"items": true, "unevaluatedItems": false})",
     "[1, 2]",
     true,
     {}},
    {"UnevaluatedItemsAloneChecksEveryItem",
     kDraft201909Uri,
     R"({"unevaluatedItems": false})",
     "[1]",
     false,
     {"array item does not match schema"}},
    {"AdditionalItemsAloneIsNotApplied",
     kDraft201909Uri,
     R"({"additionalItems": false})",
     "[1]",
     true,
     {}},
    {"UnevaluatedPropertiesSeeProperties",
     kDraft201909Uri,
     R"({"properties": {"a": {}}, "unevaluatedProperties": false})",
     R"({"a": 1, "b": 2})",
     false,
     {"unevaluated property b is invalid"}},
    {"UnevaluatedPropertiesSeePassingSubschemas",
     kDraft201909Uri,
     R"({"anyOf": [{"properties": {"a": {}}, "required": ["a"]}, {"properties": {"b": {}}}],
         "unevaluatedProperties": false})",
     R"({"a": 1, "b": 2})",
     true,
     {}},
    {"UnevaluatedPropertiesIgnoreFailingSubschemas",
     kDraft201909Uri,
     R"({"if": {"properties": {"a": {"const": 1}}, "required": ["a"]},
         "unevaluatedProperties": false})",
     R"({"a": 2})",
     false,
     {"unevaluated property a is invalid"}},
    {"UnevaluatedPropertiesIgnoreCousins",
     kDraft201909Uri,
     R"({"allOf": [{"properties": {"a": {}}}, {"unevaluatedProperties": false}]})",
     R"({"a": 1})",
     false,
     {"unevaluated property a is invalid"}},
    {"ContentOnlyAnnotates",
     kDraft201909Uri,
     R"({"contentEncoding": "base64", "contentMediaType": "application/json"})",
     R"("!")",
     true,
     {}},
    // Draft 2020-12.
    {"PrefixItemsThenUnevaluated",
     kDraft202012Uri,
     R"({"prefixItems": [{"type": "string"}, {"type": "number"}], "unevaluatedItems": false})",
     R"(["a", 1, null])",
     false,
     {"array item does not match schema"}},
    {"ItemsFollowPrefixItems",
     kDraft202012Uri,
     R"({"prefixItems": [{"type": "string"}], "items": {"type": "number"}})",
     R"([1, 2])",
     false,
     {"type mismatch", "array item does not match schema", "array item does not match schema"}},
    {"ContainsMarksItsMatchesEvaluated",
     kDraft202012Uri,
     R"({"contains": {"type": "string"}, "unevaluatedItems": {"type": "number"}})",
     R"(["a", 1])",
     true,
     {}},
    {"AdditionalItemsIsNoKeyword",
     kDraft202012Uri,
     R"({"additionalItems": false})",
     "[1]",
     true,
     {}},
    {"DynamicRefFollowsTheOutermostAnchor",
     kDraft202012Uri,
     R"({"$id": "https://example.com/root", "$dynamicAnchor": "node",
         "$ref": "https://example.com/list", "properties": {"x": {"type": "string"}},
         "$defs": {"list": {"$id": "https://example.com/list", "$dynamicAnchor": "node",
                            "properties": {"next": {"$dynamicRef": "#node"}}}}})",
     R"({"next": {"x": 1}})",
     false,
     {"type mismatch", "property x is invalid", "property next is invalid"}},
};

class LaterDraftValidation : public ::testing::TestWithParam<Case> {};

// compileAs returns a pointer that is dereferenced straight away. A schema that fails to compile
// surfaces as an uncaught exception and fails this case rather than being reported as invalid.
TEST_P(LaterDraftValidation, GivesTheVerdictAndIssues) {
  Case const& c = GetParam();
  auto const outcome = validateWith(*compileAs(c.dialect, c.schema), c.instance);
  EXPECT_EQ(outcome.valid, c.valid);
  EXPECT_THAT(outcome.messages, ElementsAreArray(c.messages));
}

// Test names come from Case::name, so each name must be unique and contain only characters gtest
// accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Keywords, LaterDraftValidation, ::testing::ValuesIn(kCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// One compile-failure row; message is compared to what() with EXPECT_STREQ, so it must match
// character for character.
struct CompileError {
  char const* name;
  char const* dialect;
  char const* schema;
  char const* message;
};

std::ostream& operator<<(std::ostream& out, CompileError const& c) { return out << c.name; }

// Covers negative contains counts, wrong-kind keyword values and an unknown encoding. The "BASE64"
// row shows encoding names are matched with their exact case. ItemsArrayIn202012 shows the array
// form of items is refused once the 2020-12 dialect is selected.
CompileError const kCompileErrors[] = {
    {"NegativeMinContains", kDraft6Uri, R"({"minContains": -1})",
     "minContains value cannot be negative"},
    {"NegativeMaxContains", kDraft7Uri, R"({"maxContains": -1})",
     "maxContains value cannot be negative"},
    {"UnknownEncoding", kDraft7Uri, R"({"contentEncoding": "BASE64"})", "Invalid encoding: BASE64"},
    {"EncodingOfAnotherKind", kDraft7Uri, R"({"contentEncoding": 5})",
     "A string value is expected for 'contentEncoding'."},
    {"DeprecatedOfAnotherKind", kDraft201909Uri, R"({"deprecated": "yes"})",
     "deprecated must be a boolean"},
    {"RecursiveAnchorOfAnotherKind", kDraft201909Uri, R"({"$recursiveAnchor": 1})",
     "recursiveAnchor must be a boolean or a string"},
    {"VocabularyFlagOfAnotherKind", kDraft201909Uri, R"({"$vocabulary": {"https://x": 1}})",
     "vocabulary must be a boolean"},
    {"DependentRequiredNotAnArray", kDraft201909Uri, R"({"dependentRequired": {"a": "b"}})",
     "dependentRequired must be an array"},
    {"DependentRequiredItemNotAString", kDraft201909Uri, R"({"dependentRequired": {"a": [1]}})",
     "dependentRequired array must contain only strings"},
    {"ItemsArrayIn202012", kDraft202012Uri, R"({"items": [{}]})", "items schema must be an object"},
};

class LaterDraftCompileError : public ::testing::TestWithParam<CompileError> {};

// FAIL() returns from the test body, so reaching it means compileAs did not throw. Exceptions
// other than JVError are not caught and fail the test as well. The non-null node check requires
// each error to point at a schema location.
TEST_P(LaterDraftCompileError, ThrowsItsMessage) {
  CompileError const& c = GetParam();
  try {
    compileAs(c.dialect, c.schema);
    FAIL() << "compiled";
  } catch (jv::JVError const& error) {
    EXPECT_STREQ(error.what(), c.message);
    EXPECT_NE(error.node, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Keywords, LaterDraftCompileError, ::testing::ValuesIn(kCompileErrors),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// For these keywords a value of the wrong JSON kind escapes as std::bad_variant_access from the
// value access, not as a JVError with a message. A change that adds kind checks for them must move
// these rows to kCompileErrors.
TEST(LaterDraftCompileErrors, WrongKindsAreTheValueLayersError) {
  for (auto const& [dialect, schema] :
       {std::pair{kDraft6Uri, R"({"$id": 5})"}, std::pair{kDraft7Uri, R"({"readOnly": "yes"})"},
        std::pair{kDraft201909Uri, R"({"$anchor": 1})"},
        std::pair{kDraft202012Uri, R"({"prefixItems": {"a": {}}})"}}) {
    // Labels any failure with the schema text, since the loop shares one test body across four
    // dialects.
    SCOPED_TRACE(schema);
    EXPECT_THROW(compileAs(dialect, schema), std::bad_variant_access);
  }
}

// The names tried start with a digit, are empty, or contain a space. The anchored subschema sits
// only in $defs and is never referenced, so "1" passes either way. What this really checks is that
// such names compile without throwing.
TEST(LaterDraftAnchors, InvalidNamesAreIgnored) {
  for (char const* anchor : {"1a", "", "a b"}) {
    SCOPED_TRACE(anchor);
    // Built by concatenation because a raw string literal cannot splice in the loop value.
    std::string const schema =
        std::string(R"({"$defs": {"d": {"$anchor": ")") + anchor + R"(", "type": "string"}}})";
    EXPECT_TRUE(validateWith(*compileAs(kDraft201909Uri, schema), "1").valid);
  }
}

// Empty input decodes to empty, and one padded group "YQ==" yields a single byte. The rejected
// inputs cover a length that is not a multiple of four, too much padding, a character outside the
// alphabet, and padding followed by data. Each must throw std::runtime_error.
TEST(Base64, DecodesStandardTextAndRejectsTheRest) {
  EXPECT_EQ(draft7::decodeBase64(""), "");
  EXPECT_EQ(draft7::decodeBase64("eyJhIjogMX0="), R"({"a": 1})");
  EXPECT_EQ(draft7::decodeBase64("YQ=="), "a");
  for (char const* bad : {"abc", "a===", "ab!d", "Y=Q="}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(draft7::decodeBase64(bad), std::runtime_error);
  }
}

// The document is a minimal 3.1 OpenAPI description with one operation and a $ref into
// components.schemas. It must validate with no failure against the built-in meta-schema.
TEST(OpenApi31Schema, AcceptsAMinimalDocument) {
  auto const outcome = validateWith(
      *openapi31MetaSchema(),
      R"({"openapi": "3.1.0", "info": {"title": "t", "version": "1"}, "paths": {"/a": {"get": {
          "responses": {"200": {"description": "ok", "content": {"application/json": {
          "schema": {"type": "object", "properties": {"a": {"$ref": "#/components/schemas/A"}}}}}}}}}},
          "components": {"schemas": {"A": {"type": "string"}}}})");
  EXPECT_TRUE(outcome.valid);
}

// The extra "colour" key in info is caught only through unevaluatedProperties. Contains is used
// rather than an exact list because other branch issues may accompany that message.
TEST(OpenApi31Schema, RejectsAPropertyOnlyUnevaluatedPropertiesForbids) {
  auto const outcome =
      validateWith(*openapi31MetaSchema(),
                   R"({"openapi": "3.1.0", "info": {"title": "t", "version": "1", "colour": "red"},
          "paths": {}})");
  EXPECT_FALSE(outcome.valid);
  EXPECT_THAT(outcome.messages, ::testing::Contains("unevaluated property colour is invalid"));
}

}  // namespace
}  // namespace corvane::jv::schema
