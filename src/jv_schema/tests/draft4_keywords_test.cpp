/*
 * Checks the draft 4 keywords from outside. A table of schema and instance pairs gives the verdict
 * and exact issue messages each must produce. A second table lists schemas that must fail to
 * compile with a given message. Single tests cover error positions, regex failures, strict formats
 * and issue positions. Each row becomes its own test named by its name field, so names must be
 * unique and valid test identifiers.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/regex.h"
#include "corvane/jv/jv.h"
#include "schema_test_support.h"

namespace corvane::jv::schema {
namespace {

using ::testing::ElementsAreArray;
using testing_support::compileDraft4;
using testing_support::parse;
using testing_support::validateDraft4;

// One validation row. messages lists every issue in the order reported, so an empty list means the
// verdict must come with no issue at all.
struct ValidationCase {
  // Becomes the test's name suffix, so only letters, digits and underscores are allowed.
  char const* name;
  char const* schema;
  char const* instance;
  bool valid;
  std::vector<std::string> messages;
};

// Message of the items keyword. It is reported once per failing item, after that item's own
// issues, and once more for the whole array.
constexpr char const* kItemMismatch = "array item does not match schema";

// The rows pin down several rules. An issue from inside a subschema comes before the issue of the
// keyword that applied it. enum, multipleOf, additionalProperties false, not, an unreachable ref
// target and a oneOf with two matches fail without any issue. A schema stops at its first failing
// keyword. type integer accepts 3.0 but rejects 3.5. A fractional minLength of 2.5 rejects a
// two-character string. Lengths count code points, and a lone surrogate escape counts as one.
ValidationCase const kValidationCases[] = {
    // Identification and references.
    {"RefHidesItsSiblingType",
     R"({"definitions": {"n": {"type": "number"}}, "properties": {"a": {"$ref": "#/definitions/n", "type": "string"}}})",
     R"({"a": 1})",
     true,
     {}},
    {"RefHidesItsSiblingDefinitions",
     R"({"$ref": "#/definitions/s", "definitions": {"s": {"type": "string"}}})",
     R"("x")",
     false,
     {}},
    {"RefToTheRootFromAProperty",
     R"({"type": "object", "properties": {"child": {"$ref": "#"}}})",
     R"({"child": {"child": 5}})",
     false,
     {"type mismatch", "property child is invalid", "property child is invalid"}},
    {"MissingRefTargetFailsWithoutIssue",
     R"({"$ref": "http://example.com/nowhere.json"})",
     "1",
     false,
     {}},
    {"RefToItselfIsAReferenceCycle", R"({"$ref": "#"})", "1", false, {"Reference cycle"}},
    {"RefsChasingEachOtherAreAReferenceCycle",
     R"({"definitions": {"a": {"$ref": "#/definitions/b"}, "b": {"$ref": "#/definitions/a"}},
        "properties": {"x": {"$ref": "#/definitions/a"}}})",
     R"({"x": 1})",
     false,
     {"Reference cycle", "property x is invalid"}},
    {"SameSchemaOnDeeperValuesIsNoCycle",
     R"({"properties": {"next": {"$ref": "#"}, "v": {"type": "integer"}}})",
     R"({"next": {"next": {"v": 1}}})",
     true,
     {}},
    {"RelativeRefBesideIdUsesTheEnclosingBase",
     R"({"id": "http://example.com/root/", "definitions": {"n": {"id": "n.json", "type": "number"},
        "s": {"id": "http://example.com/n.json", "type": "string"}},
        "properties": {"a": {"id": "http://example.com/", "$ref": "n.json"}}})",
     R"({"a": "text"})",
     false,
     {"type mismatch", "property a is invalid"}},
    {"AnchorIdKeepsItsSchemaAboveItsSubschemas",
     R"({"allOf": [{"$ref": "#foo"}], "definitions": {"A": {"id": "#foo", "type": "integer",
        "properties": {"p": {"type": "string"}}}}})",
     R"("x")",
     false,
     {"type mismatch"}},
    {"EscapedAndPlainSpacesReachTheSameDefinition",
     R"({"definitions": {"a b": {"type": "integer"}},
        "properties": {"x": {"$ref": "#/definitions/a%20b"}, "y": {"$ref": "#/definitions/a b"}}})",
     R"({"x": "s", "y": "t"})",
     false,
     {"type mismatch", "property x is invalid", "type mismatch", "property y is invalid"}},
    {"PointerThroughASubschemaWithItsOwnId",
     R"({"id": "http://example.com/a.json", "properties": {"p": {"$ref": "#/definitions/b/definitions/c"}},
        "definitions": {"b": {"id": "folder/", "definitions": {"c": {"type": "integer"}}}}})",
     R"({"p": true})",
     false,
     {"type mismatch", "property p is invalid"}},
    // The first failing keyword ends the schema.
    {"TypeRunsBeforeLengthAndEndsTheSchema",
     R"({"type": "string", "minLength": 2})",
     "5",
     false,
     {"type mismatch"}},
    // Assertions.
    {"IntegerTypeAcceptsIntegralDouble", R"({"type": ["integer"]})", "3.0", true, {}},
    {"IntegerTypeRejectsFraction", R"({"type": ["integer"]})", "3.5", false, {"type mismatch"}},
    {"EmptyTypeListRejectsEverything", R"({"type": []})", "null", false, {"type mismatch"}},
    {"EnumComparesNumbersByValue", R"({"enum": [1, "a"]})", "1.0", true, {}},
    {"EnumFailsWithoutIssue", R"({"enum": [1, "a"]})", R"("b")", false, {}},
    {"MultipleOfFailsWithoutIssue", R"({"multipleOf": 3})", "7", false, {}},
    {"MultipleOfSmallDecimal", R"({"multipleOf": 0.0001})", "0.0075", true, {}},
    {"ExclusiveMinimumRejectsTheLimit",
     R"({"minimum": 5, "exclusiveMinimum": true})",
     "5",
     false,
     {"value is less than minimum"}},
    {"InclusiveMinimumAcceptsTheLimit", R"({"minimum": 5})", "5", true, {}},
    {"ExclusiveMaximumRejectsTheLimit",
     R"({"maximum": 5, "exclusiveMaximum": true})",
     "5",
     false,
     {"value is greater than maximum"}},
    {"ExclusiveFlagAloneConstrainsNothing", R"({"exclusiveMinimum": true})", "-100", true, {}},
    {"MinLengthCountsCodePoints", R"({"minLength": 2})", R"("äb")", true, {}},
    {"MinLengthRejectsOneCodePoint",
     R"({"minLength": 2})",
     R"("ä")",
     false,
     {"string is too short"}},
    {"FractionalLengthLimitNeedsTheNextWholeCount",
     R"({"minLength": 2.5})",
     R"("ab")",
     false,
     {"string is too short"}},
    {"MaxLength", R"({"maxLength": 1})", R"("ab")", false, {"string is too long"}},
    // A lone surrogate escape is one character, as a pair is.
    {"LoneSurrogateIsOneCharacter", R"({"maxLength": 2})", R"("\ud800\ud83d\ude00")", true, {}},
    {"LoneSurrogatesCount",
     R"({"maxLength": 1})",
     R"("\udc00\ud800")",
     false,
     {"string is too long"}},
    {"MinItemsWrittenAsDouble", R"({"minItems": 2.0})", "[1]", false, {"array is too short"}},
    {"MaxItems", R"({"maxItems": 1})", "[1, 2]", false, {"array is too long"}},
    {"MinProperties", R"({"minProperties": 1})", "{}", false, {"object has too few properties"}},
    {"MaxProperties",
     R"({"maxProperties": 0})",
     R"({"a": 1})",
     false,
     {"object has too many properties"}},
    {"LimitsIgnoreOtherKinds",
     R"({"minLength": 9, "required": ["a"], "maximum": 0})",
     R"([1])",
     true,
     {}},
    {"RequiredReportsEachMissingNameOnceInByteOrder",
     R"({"required": ["b", "a", "b"]})",
     "{}",
     false,
     {"Required property 'a' is missing", "Required property 'b' is missing"}},
    {"UniqueItemsSeesIntegerAndDoubleAsDuplicates",
     R"({"uniqueItems": true})",
     "[1, 2, 1.0]",
     false,
     {"array has duplicate items"}},
    {"UniqueItemsSharedHashIsNoDuplicate", R"({"uniqueItems": true})", "[1, 1.5]", true, {}},
    {"UniqueItemsComparesStructures",
     R"({"uniqueItems": true})",
     R"([{"a": [1, {"b": null}]}, {"a": [1, {"b": null}]}])",
     false,
     {"array has duplicate items"}},
    {"UniqueItemsFalseAllowsDuplicates", R"({"uniqueItems": false})", "[1, 1]", true, {}},
    {"PatternSearchesAnywhere", R"({"pattern": "b"})", R"("abc")", true, {}},
    {"PatternAnchorIsHonoured",
     R"({"pattern": "^b"})",
     R"("abc")",
     false,
     {"string does not match pattern"}},
    {"PatternUnicodeLetterProperty", R"({"pattern": "^\\p{Letter}+$"})", R"("émile")", true, {}},
    {"FormatIsNotCheckedByDefault", R"({"format": "date"})", R"("2024-13-40")", true, {}},
    // Combinators keep the issues of a branch only when the keyword fails.
    {"AnyOfPassingBranchLeavesNoIssue",
     R"({"anyOf": [{"type": "string"}, {"type": "number"}]})",
     "1",
     true,
     {}},
    {"AnyOfFailingKeepsEveryBranchIssue",
     R"({"anyOf": [{"type": "string"}, {"type": "number"}]})",
     "null",
     false,
     {"type mismatch", "type mismatch"}},
    {"EmptyAnyOfRejects", R"({"anyOf": []})", "1", false, {}},
    {"EmptyAllOfAccepts", R"({"allOf": []})", "1", true, {}},
    {"AllOfStopsAtTheFirstFailure",
     R"({"allOf": [true, {"type": "string"}, false]})",
     "1",
     false,
     {"type mismatch"}},
    {"OneOfWithTwoMatchesFailsWithoutIssue",
     R"({"oneOf": [{"type": "number"}, {"minimum": 0}]})",
     "1",
     false,
     {}},
    {"OneOfWithOneMatchDropsTheOtherBranchIssues",
     R"({"oneOf": [{"type": "string"}, {"type": "number"}]})",
     "1",
     true,
     {}},
    {"OneOfWithoutMatchKeepsEveryBranchIssue",
     R"({"oneOf": [{"type": "string"}, {"type": "number"}]})",
     "null",
     false,
     {"type mismatch", "type mismatch"}},
    {"NestedFailingBranchesReportWhatEachFound",
     R"({"anyOf": [{"oneOf": [{"type": "string"}, {"required": ["a"]}]}, {"type": "null"}]})",
     "{}",
     false,
     {"type mismatch", "Required property 'a' is missing", "type mismatch"}},
    {"ReferenceCycleInsideABranch",
     R"({"anyOf": [{"$ref": "#"}]})",
     "1",
     false,
     {"Reference cycle"}},
    {"NotOfFalsePasses", R"({"not": false})", "1", true, {}},
    {"NotOfTrueFailsWithoutIssue", R"({"not": true})", "1", false, {}},
    {"NotDropsTheInnerIssues", R"({"not": {"required": ["a"]}})", "{}", true, {}},
    // Array applicators.
    {"ItemsSchemaReportsEachItemAndTheArray",
     R"({"items": {"type": "string"}})",
     R"([1, "a", 2])",
     false,
     {"type mismatch", kItemMismatch, "type mismatch", kItemMismatch, kItemMismatch}},
    {"AdditionalItemsFalseRejectsTheRest",
     R"({"items": [{"type": "string"}], "additionalItems": false})",
     R"(["a", 1])",
     false,
     {kItemMismatch, kItemMismatch}},
    {"AdditionalItemsWithoutItemsConstrainsNothing",
     R"({"additionalItems": false})",
     "[1, 2, 3]",
     true,
     {}},
    {"EmptyItemsListLeavesEveryItemToAdditionalItems",
     R"({"items": [], "additionalItems": {"type": "string"}})",
     R"(["a", 1])",
     false,
     {"type mismatch", kItemMismatch, kItemMismatch}},
    {"ItemsFalseAcceptsTheEmptyArray", R"({"items": false})", "[]", true, {}},
    {"ItemsIgnoreObjects", R"({"items": false})", R"({"0": 1})", true, {}},
    // Object applicators.
    {"PropertiesReportTheInvalidProperty",
     R"({"properties": {"a": {"type": "string"}}})",
     R"({"a": 1, "b": 2})",
     false,
     {"type mismatch", "property a is invalid"}},
    {"AdditionalPropertiesFalseFailsWithoutIssue",
     R"({"properties": {"a": {}}, "additionalProperties": false})",
     R"({"a": 1, "b": 2})",
     false,
     {}},
    {"PatternPropertiesCoverTheirNames",
     R"({"patternProperties": {"^x-": {"type": "string"}}, "additionalProperties": false})",
     R"({"x-a": 1})",
     false,
     {"type mismatch", "property x-a is invalid"}},
    {"PatternPropertiesSearchTheName",
     R"({"patternProperties": {"a": {"type": "string"}}})",
     R"({"bab": 1})",
     false,
     {"type mismatch", "property bab is invalid"}},
    // Property-name patterns narrow \p{Letter} and \p{digit} to ASCII; "pattern" does not.
    {"PatternPropertiesNarrowLettersToAscii",
     R"({"patternProperties": {"^\\p{Letter}+$": {}}, "additionalProperties": false})",
     R"({"émile": 1})",
     false,
     {}},
    {"PatternPropertiesAcceptAsciiLetters",
     R"({"patternProperties": {"^\\p{Letter}+$": {}}, "additionalProperties": false})",
     R"({"emile": 1})",
     true,
     {}},
    {"PatternPropertiesNarrowDigitsToAscii",
     R"({"patternProperties": {"^x\\p{digit}$": {}}, "additionalProperties": false})",
     R"({"x٣": 1})",
     false,
     {}},
    {"PatternPropertiesKeepOtherUnicodeClasses",
     R"({"patternProperties": {"^\\p{L}+$": {}}, "additionalProperties": false})",
     R"({"émile": 1})",
     true,
     {}},
    {"EscapedLiteralPatternMatchesTheWholeName",
     R"({"patternProperties": {"^\\$ref$": {"type": "string"}}, "additionalProperties": false})",
     R"({"$refs": "x"})",
     false,
     {}},
    {"AdditionalPropertiesAloneApplyToEveryProperty",
     R"({"additionalProperties": {"type": "string"}})",
     R"({"a": "x", "b": 1})",
     false,
     {"type mismatch"}},
    {"PropertyDependenciesReportEachMissingName",
     R"({"dependencies": {"a": ["b", "c", "b"]}})",
     R"({"a": 1})",
     false,
     {"required property b is missing", "required property c is missing",
      "required property b is missing"}},
    {"PropertyDependenciesApplyOnlyWithTheirProperty",
     R"({"dependencies": {"a": ["b"]}})",
     R"({"c": 1})",
     true,
     {}},
    {"SchemaDependencyValidatesTheWholeObject",
     R"({"dependencies": {"a": {"required": ["b"]}}})",
     R"({"a": 1})",
     false,
     {"Required property 'b' is missing", "property a is invalid"}},
    {"DefinitionsAloneAcceptEverything",
     R"({"definitions": {"s": {"type": "string"}}})",
     "1",
     true,
     {}},
};

class Draft4Validation : public ::testing::TestWithParam<ValidationCase> {};

// Compares the verdict and the whole message list, so an extra, missing or reordered issue fails
// the row.
TEST_P(Draft4Validation, GivesTheVerdictAndIssues) {
  ValidationCase const& row = GetParam();
  auto const outcome = validateDraft4(row.schema, row.instance);
  EXPECT_EQ(outcome.valid, row.valid);
  EXPECT_THAT(outcome.messages, ElementsAreArray(row.messages));
}

// The row's name field becomes the test's suffix, so each row is reported on its own.
INSTANTIATE_TEST_SUITE_P(Keywords, Draft4Validation, ::testing::ValuesIn(kValidationCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A schema that must throw while compiling, and the exact what() text expected.
struct CompileErrorCase {
  char const* name;
  char const* schema;
  char const* message;
};

// The exception text is compared whole. Values of the wrong kind for title, minimum,
// exclusiveMinimum, format and allOf surface as "Unexpected index" rather than a keyword message.
// A draft 4 $schema without its trailing "#" is an unknown dialect, unlike the built-in lookup,
// which accepts both forms.
CompileErrorCase const kCompileErrorCases[] = {
    {"NegativeMaxItems", R"({"maxItems": -1})", "maxItems cannot be negative"},
    {"NegativeMinItems", R"({"minItems": -1})", "minItems value cannot be negative"},
    {"NegativeMinLength", R"({"minLength": -1})", "minLength value cannot be negative"},
    {"NegativeMaxProperties", R"({"maxProperties": -0.5})",
     "maxProperties value cannot be negative"},
    {"UnknownTypeName", R"({"type": "float"})", "Unknown type: float"},
    {"TypeListWithNumber", R"({"type": ["string", 1]})", "type array must contain only strings"},
    {"TypeNumber", R"({"type": 5})", "type must be a string or an array"},
    {"ZeroMultipleOf", R"({"multipleOf": 0})", "multipleOf must be greater than 0"},
    {"NegativeMultipleOf", R"({"multipleOf": -2})", "multipleOf must be greater than 0"},
    {"TextMultipleOf", R"({"multipleOf": "2"})", "multipleOf value must be a number"},
    {"NumericTitle", R"({"title": 5})", "Unexpected index"},
    {"NumericMinimum", R"({"minimum": "5"})", "Unexpected index"},
    {"TextExclusiveFlag", R"({"minimum": 5, "exclusiveMinimum": "yes"})", "Unexpected index"},
    {"ItemsText", R"({"items": "x"})", "items must be an object or an array"},
    {"ItemsListWithNumber", R"({"items": [1]})", "schema must be a boolean or an object"},
    {"AllOfObject", R"({"allOf": {"a": {}}})", "Unexpected index"},
    {"DependencyListWithNumber", R"({"dependencies": {"a": [1]}})",
     "dependency array must contain only strings"},
    {"DependencyText", R"({"dependencies": {"a": "b"}})", "schema must be a boolean or an object"},
    {"RequiredWithNumber", R"({"required": [1]})", "required array must contain only strings"},
    {"UniqueItemsNumber", R"({"uniqueItems": 1})", "uniqueItems value must be a boolean"},
    {"SchemaDialectNumber", R"({"$schema": 5})", "Schema dialect must be a string"},
    {"SchemaDialectWithoutHash", R"({"$schema": "http://json-schema.org/draft-04/schema"})",
     "Unknown schema dialect: http://json-schema.org/draft-04/schema"},
    {"IdThatIsNoUri", R"({"id": "http://[example"})", "Invalid URI reference: http://[example"},
    {"RefThatIsNoUri", R"({"$ref": "http://[::1"})", "Invalid URI reference: http://[::1"},
    {"SubschemaNull", R"({"not": null})", "schema must be a boolean or an object"},
    {"FormatNumber", R"({"format": 5})", "Unexpected index"},
};

class Draft4CompileError : public ::testing::TestWithParam<CompileErrorCase> {};

// Any std::exception counts, so the message text alone decides the row, and a schema that compiles
// fails it.
TEST_P(Draft4CompileError, ThrowsItsMessage) {
  CompileErrorCase const& row = GetParam();
  try {
    compileDraft4(row.schema);
    FAIL() << "compiled without an error";
  } catch (std::exception const& error) {
    EXPECT_STREQ(error.what(), row.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Keywords, Draft4CompileError, ::testing::ValuesIn(kCompileErrorCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The error carries the node at fault. Pos{2, 15} is the "-1" on the second line, with 1-based
// columns: it comes after two spaces, the ten characters of "maxItems" with its quotes, a colon
// and a space.
TEST(Draft4CompileErrors, NameTheOffendingNode) {
  auto const document = parse("{\n  \"maxItems\": -1\n}");
  auto context = std::make_shared<SchemaContext>();
  // The dialect is fixed by hand, so the schema needs no $schema keyword.
  context->fixDialect(kDraft4Uri);
  try {
    JVSchema const schema(context, document->root());
    FAIL() << "compiled without an error";
  } catch (jv::JVError const& error) {
    ASSERT_NE(error.node, nullptr);
    EXPECT_EQ(error.node->pos(), (Pos{2, 15}));
  }
}

// A refused pattern throws RegexError while compiling, not during validation, both in pattern and
// as a patternProperties name.
TEST(Draft4CompileErrors, RefusedPatternFailsCompilation) {
  EXPECT_THROW(compileDraft4(R"({"pattern": "("})"), RegexError);
  EXPECT_THROW(compileDraft4(R"({"patternProperties": {"(": {}}})"), RegexError);
}

TEST(Draft4CompileErrors, ContextStaysUsableAfterAFailedSubschemaWithId) {
  // The failing subschema pushed a base URL of its own; the enclosing path segments must still pop.
  EXPECT_THROW(compileDraft4(R"({"properties": {"a": {"id": "http://example.com/a", "type": 5}}})"),
               jv::JVError);
}

// One strict-format row: the format name, an instance text and whether the instance passes.
struct FormatCase {
  char const* format;
  char const* instance;
  bool valid;
};

// With strict formats on, a known format checks values of its kind, without an issue of its own.
TEST(Draft4Format, StrictFormatsCheckTheirKindOnly) {
  // A value of another kind passes a format it cannot satisfy, as date does on 5. int32 holds
  // exactly the signed 32-bit range and no fractions. An empty password fails. Names match
  // case-sensitively, so Date, like an unknown name, checks nothing.
  FormatCase const cases[] = {
      {"date", R"("2024-13-01")", false},
      {"date", R"("2024-02-29")", true},
      {"date", "5", true},
      {"int32", "2147483648", false},
      {"int32", "1.5", false},
      {"int32", "2147483647", true},
      {"int32", "-2147483648", true},
      {"double", "1e300", true},
      {"password", R"("")", false},
      {"password", R"("x")", true},
      {"Date", R"("not a date")", true},
      {"no-such-format", "1", true},
  };
  auto& registry = JVDialectRegistry::instance();
  // The strict flag is global registry state and is reset at the end for other tests. EXPECT
  // rather than ASSERT inside the loop keeps that reset reachable after a failing row.
  registry.setStrictFormat(true);
  for (FormatCase const& row : cases) {
    SCOPED_TRACE(std::string(row.format) + " " + row.instance);
    auto const outcome =
        validateDraft4(std::string(R"({"format": ")") + row.format + R"("})", row.instance);
    EXPECT_EQ(outcome.valid, row.valid);
    // A failing format yields only the verdict, never a message.
    EXPECT_THAT(outcome.messages, ::testing::IsEmpty());
  }
  registry.setStrictFormat(false);
  // With strict formats off again, the same impossible date passes.
  EXPECT_TRUE(validateDraft4(R"({"format": "date"})", R"("2024-13-01")").valid);
}

TEST(Draft4Issues, NameTheValueTheyConcern) {
  auto const schema = compileDraft4(R"({"items": {"type": "string"}})");
  auto const instance = parse("[\"a\",\n 7]");
  JVValidationResult result;
  EXPECT_FALSE(schema->validate(instance->root(), result));
  ASSERT_EQ(result.issues.size(), 3u);
  EXPECT_EQ(result.issues[0].pos, (Pos{2, 2}));  // the item
  EXPECT_EQ(result.issues[2].pos, (Pos{1, 1}));  // the array
}

}  // namespace
}  // namespace corvane::jv::schema
