#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "schema_document.h"

namespace corvane::openapi {
namespace {

// The boolean schema false: only an empty "not".
void makeFalse(Schema& schema) { schema.setNot(); }

struct TruthCase {
  char const* name;
  std::function<void(Schema&)> build;
  bool truthy;
  bool falsy;
};

// Each case builds one schema in a 3.1 document; the columns are isTruthy and isFalsy.
TruthCase const kCases[] = {
    {"EmptySchemaIsTrue", [](Schema&) {}, true, false},
    {"EmptyNotIsFalse", makeFalse, false, true},
    {"AllSevenTypes",
     [](Schema& s) {
       for (SchemaType t : allSchemaTypes) s.addType(t);
     },
     true, false},
    {"SixTypes",
     [](Schema& s) {
       for (SchemaType t : allSchemaTypes) s.addType(t);
       s.removeType(SchemaType::Null);
     },
     false, false},
    {"AnyPattern", [](Schema& s) { s.setPattern(".*"); }, true, false},
    {"OtherPattern", [](Schema& s) { s.setPattern(".+"); }, false, false},
    {"MinItemsZero", [](Schema& s) { s.setMinItems(0); }, true, false},
    {"MaxItemsZero", [](Schema& s) { s.setMaxItems(0); }, false, false},
    {"ItemsWithAType", [](Schema& s) { s.setItems()->addType(SchemaType::String); }, false, false},
    {"FormatRestricts", [](Schema& s) { s.setFormat(&SchemaFormat::Uuid); }, false, false},
    {"ExclusiveBoundRestricts", [](Schema& s) { s.setExclusiveMinimum(0); }, false, false},
    {"DynamicRefRestricts", [](Schema& s) { s.setDynamicRef("#node"); }, false, false},
    {"AnnotationsRestrictNothing",
     [](Schema& s) {
       s.setTitle("Anything");
       s.setDescription("Accepts every value");
       s.setDeprecated(true);
     },
     true, false},
    // Numbers.
    {"IntegerMinimumAboveMaximum",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       s.setMinimum(5);
       s.setMaximum(3);
     },
     false, true},
    {"IntegerSingleValue",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       s.setMinimum(3);
       s.setMaximum(3);
     },
     false, false},
    {"IntegerExclusiveMaximumOnTheMinimum",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       s.setMinimum(3);
       s.setExclusiveMaximum(3);
     },
     false, true},
    {"NumberExclusiveMinimumOnTheMaximum",
     [](Schema& s) {
       s.addType(SchemaType::Number);
       s.setExclusiveMinimum(3);
       s.setMaximum(3);
     },
     false, true},
    {"EmptyRangeButNullAllowed",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       s.addType(SchemaType::Null);
       s.setMinimum(5);
       s.setMaximum(3);
     },
     false, false},
    // Strings.
    {"StringLengthsCross",
     [](Schema& s) {
       s.addType(SchemaType::String);
       s.setMinLength(5);
       s.setMaxLength(2);
     },
     false, true},
    {"IntegerIgnoresStringLengths",
     [](Schema& s) {
       s.addType(SchemaType::Integer);
       s.setMinLength(5);
       s.setMaxLength(2);
     },
     false, false},
    {"UntypedStillAcceptsNonStrings",
     [](Schema& s) {
       s.setMinLength(5);
       s.setMaxLength(2);
     },
     false, false},
    // Arrays.
    {"ArrayCountsCross",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       s.setMinItems(3);
       s.setMaxItems(1);
     },
     false, true},
    {"ClosedTupleStillAcceptsShortArrays",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       s.addPrefixItem()->addType(SchemaType::String);
       makeFalse(*s.setItems());
     },
     false, false},
    {"ItemsFalseWithItemsRequired",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       s.setMinItems(1);
       makeFalse(*s.setItems());
     },
     false, true},
    {"ContainsFalse",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       makeFalse(*s.setContains());
     },
     false, true},
    {"ContainsFalseWithMinContainsZero",
     [](Schema& s) {
       s.addType(SchemaType::Array);
       makeFalse(*s.setContains());
       s.setMinContains(0);
     },
     false, false},
    {"ContainsWithoutMinContainsNeedsAMatch",
     [](Schema& s) { s.setContains()->addType(SchemaType::String); }, false, false},
    {"ContainsOptional",
     [](Schema& s) {
       s.setContains()->addType(SchemaType::String);
       s.setMinContains(0);
     },
     true, false},
    // Objects.
    {"RequiredPropertyFalse",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       makeFalse(*s.addProperty("gone"));
       s.addRequired("gone");
     },
     false, true},
    {"OptionalPropertyFalse",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       makeFalse(*s.addProperty("gone"));
     },
     false, false},
    {"PatternMustMatchTheWholeName",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       s.addRequired("x-a");
       makeFalse(*s.addPatternProperty("^x-"));
     },
     false, false},
    {"PatternMatchingARequiredName",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       s.addRequired("x-a");
       makeFalse(*s.addPatternProperty("^x-.*"));
     },
     false, true},
    {"BrokenPatternProvesNothing",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       s.addRequired("x-a");
       makeFalse(*s.addPatternProperty("(x-"));
     },
     false, false},
    {"PropertyNamesStringOnly",
     [](Schema& s) { s.setPropertyNames()->addType(SchemaType::String); }, true, false},
    {"PropertyNamesWithMoreThanAType",
     [](Schema& s) {
       Schema* names = s.setPropertyNames();
       names->addType(SchemaType::String);
       names->setMaxLength(3);
     },
     false, false},
    {"PropertyNamesFalseWithARequiredName",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       s.addRequired("id");
       makeFalse(*s.setPropertyNames());
     },
     false, true},
    {"PropertyNamesFalseAllowsTheEmptyObject",
     [](Schema& s) {
       s.addType(SchemaType::Object);
       makeFalse(*s.setPropertyNames());
     },
     false, false},
    // Applicators.
    {"AnyOfTwoFalse",
     [](Schema& s) {
       makeFalse(*s.addAnyOf());
       makeFalse(*s.addAnyOf());
     },
     false, true},
    {"AnyOfFalseAndTrue",
     [](Schema& s) {
       makeFalse(*s.addAnyOf());
       s.addAnyOf();
     },
     true, false},
    {"OneOfTwoTrueAcceptsNothingTwice",
     [](Schema& s) {
       s.addOneOf();
       s.addOneOf();
     },
     false, false},
    {"OneOfTrueAndFalse",
     [](Schema& s) {
       s.addOneOf();
       makeFalse(*s.addOneOf());
     },
     true, false},
    {"AllOfWithAFalseEntry",
     [](Schema& s) {
       s.addAllOf();
       makeFalse(*s.addAllOf());
     },
     false, true},
    {"NotOfANotEmpty", [](Schema& s) { makeFalse(*s.setNot()); }, true, false},
    {"IfTrueThenFalse",
     [](Schema& s) {
       s.setIfSchema();
       makeFalse(*s.setThenSchema());
     },
     false, true},
    {"IfFalseWithoutElse",
     [](Schema& s) {
       makeFalse(*s.setIfSchema());
       makeFalse(*s.setThenSchema());
     },
     false, false},
    {"IfWithTrueBranches",
     [](Schema& s) {
       s.setIfSchema()->addType(SchemaType::String);
       s.setThenSchema();
       s.setElseSchema();
     },
     true, false},
    {"IfUnknownBothBranchesFalse",
     [](Schema& s) {
       s.setIfSchema()->addType(SchemaType::String);
       makeFalse(*s.setThenSchema());
       makeFalse(*s.setElseSchema());
     },
     false, true},
};

class SchemaTruthinessTest : public ::testing::TestWithParam<TruthCase> {};

TEST_P(SchemaTruthinessTest, RecognisesTrueAndFalseSchemas) {
  SchemaInDocument setting("3.1.0");
  GetParam().build(setting.schema);
  EXPECT_EQ(setting.schema.isTruthy(), GetParam().truthy);
  EXPECT_EQ(setting.schema.isFalsy(), GetParam().falsy);
}

INSTANTIATE_TEST_SUITE_P(Cases, SchemaTruthinessTest, ::testing::ValuesIn(kCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SchemaTruthiness, FollowsReferences) {
  Schema root(nullptr);
  Schema* never = root.addDefinition("Never");
  makeFalse(*never);
  Schema* user = root.addProperty("user");
  user->addAllOfRef(never);
  EXPECT_TRUE(user->isFalsy());
  never->removeNot();
  EXPECT_TRUE(user->isTruthy());
}

TEST(SchemaTruthiness, SelfReferencingSchemasEnd) {
  // A tree node whose children are tree nodes.
  Schema root(nullptr);
  Schema* node = root.addDefinition("Node");
  node->addType(SchemaType::Object);
  node->addProperty("children")->setItemsRef(node);
  EXPECT_FALSE(node->isTruthy());
  EXPECT_FALSE(node->isFalsy());

  // Schemas that are nothing but a reference to themselves.
  Schema* loop = root.addDefinition("Loop");
  loop->setNotRef(loop);
  loop->addAllOfRef(loop);
  loop->addAnyOfRef(loop);
  loop->setIfSchemaRef(loop);
  EXPECT_FALSE(loop->isTruthy());
  EXPECT_FALSE(loop->isFalsy());
}

TEST(SchemaTruthiness, SharedSchemasAreExaminedOncePerCall) {
  // Each level refers to the next one twice: 2^64 paths, 64 schemas.
  Schema root(nullptr);
  Schema* next = root.addDefinition("Level64");
  for (int level = 63; level >= 0; --level) {
    Schema* schema = root.addDefinition("Level" + std::to_string(level));
    schema->addAllOfRef(next);
    schema->addAnyOfRef(next);
    schema->addOneOfRef(next);
    schema->addPropertyRef("a", next);
    schema->addPropertyRef("b", next);
    next = schema;
  }
  next->addType(SchemaType::Object);
  EXPECT_TRUE(root.definition("Level1")->isTruthy());
  EXPECT_FALSE(next->isFalsy());
  root.definition("Level64")->setNot();
  EXPECT_TRUE(root.definition("Level1")->isFalsy());
}

TEST(SchemaTruthiness, DanglingReferenceIsNeitherTrueNorFalse) {
  Schema root(nullptr);
  Schema* holder = root.addProperty("holder");
  holder->setNotRef(root.addDefinition("Gone"));
  holder->addAllOfRef(root.definition("Gone"));
  root.removeDefinition("Gone");
  EXPECT_FALSE(holder->isTruthy());
  EXPECT_FALSE(holder->isFalsy());
}

}  // namespace
}  // namespace corvane::openapi
