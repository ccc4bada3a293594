#include "corvane/openapi/schema_constraints.h"

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/schema.h"
#include "schema_document.h"

namespace corvane::openapi {
namespace {

using ::testing::ElementsAre;

SchemaConstraints collect(Schema const& schema) {
  SchemaConstraints constraints{};
  collectConstraints(&schema, constraints);
  return constraints;
}

struct NullableCase {
  char const* name;
  std::function<void(Schema&)> build;
  bool nullable;
};

NullableCase const kNullableCases[] = {
    {"NoTypeAllowsNull", [](Schema&) {}, true},
    {"StringAlone", [](Schema& s) { s.addType(SchemaType::String); }, false},
    {"StringOrNull",
     [](Schema& s) {
       s.addType(SchemaType::String);
       s.addType(SchemaType::Null);
     },
     true},
    {"AllOfWithAString", [](Schema& s) { s.addAllOf()->addType(SchemaType::String); }, false},
    {"AllOfEntriesAllowNull",
     [](Schema& s) {
       s.addAllOf();
       s.addAllOf()->addType(SchemaType::Null);
     },
     true},
    {"NestedAllOfDecides",
     [](Schema& s) { s.addAllOf()->addAllOf()->addType(SchemaType::Integer); }, false},
    {"AnyOfIsNotFollowed", [](Schema& s) { s.addAnyOf()->addType(SchemaType::Integer); }, true},
};

class NullableTest : public ::testing::TestWithParam<NullableCase> {};

TEST_P(NullableTest, FollowsAllOf) {
  Schema schema(nullptr);
  GetParam().build(schema);
  EXPECT_EQ(isNullable(&schema), GetParam().nullable);
  EXPECT_EQ(collect(schema).nullable, GetParam().nullable);
}

INSTANTIATE_TEST_SUITE_P(Cases, NullableTest, ::testing::ValuesIn(kNullableCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SchemaConstraints, LengthsFoldToTheTightest) {
  Schema schema(nullptr);
  schema.setMinLength(2);
  Schema* first = schema.addAllOf();
  first->setMinLength(5);
  first->setMaxLength(10);
  EXPECT_EQ(lengthConstraints(&schema),
            std::make_pair(std::optional<std::size_t>(5), std::optional<std::size_t>(10)));
  schema.addAllOf()->setMaxLength(8);
  SchemaConstraints const constraints = collect(schema);
  EXPECT_EQ(constraints.minLength, 5u);
  EXPECT_EQ(constraints.maxLength, 8u);
}

TEST(SchemaConstraints, LengthsReplaceWhatTheRecordHeld) {
  Schema schema(nullptr);
  SchemaConstraints constraints{};
  constraints.minLength = 100;
  constraints.maxLength = 1;
  collectConstraints(&schema, constraints);
  EXPECT_FALSE(constraints.minLength || constraints.maxLength);
}

TEST(SchemaConstraints, PatternsAreDistinctOwnFirst) {
  Schema schema(nullptr);
  EXPECT_EQ(collect(schema).patterns, std::nullopt);  // absent, not an empty list

  schema.setPattern("^[a-z]+$");
  schema.addAllOf()->setPattern("^[a-z]+$");
  EXPECT_THAT(*collect(schema).patterns, ElementsAre("^[a-z]+$"));

  Schema* second = schema.addAllOf();
  second->setPattern("^.{3}$");
  second->addAllOf()->setPattern("x");
  schema.addAllOf()->setPattern("y");
  EXPECT_THAT(*collect(schema).patterns, ElementsAre("^[a-z]+$", "^.{3}$", "x", "y"));
}

struct RangeCase {
  char const* name;
  std::function<void(Schema&)> build;
  char const* lower;
  char const* upper;
};

RangeCase const kRangeCases[] = {
    {"OwnMinimumAndExclusiveEntry",
     [](Schema& s) {
       s.setMinimum(5);
       s.addAllOf()->setExclusiveMinimum(5);
     },
     "(5", "none"},
    {"OwnExclusiveAndMinimumEntry",
     [](Schema& s) {
       s.setExclusiveMinimum(5);
       s.addAllOf()->setMinimum(5);
     },
     "(5", "none"},
    {"HigherMinimumWins",
     [](Schema& s) {
       s.setMinimum(5);
       s.addAllOf()->setMinimum(7);
     },
     "[7", "none"},
    {"InclusiveAboveExclusiveWins",
     [](Schema& s) {
       s.setExclusiveMinimum(5);
       s.addAllOf()->setMinimum(6);
     },
     "[6", "none"},
    {"LowerMaximumWins",
     [](Schema& s) {
       s.setMaximum(10);
       s.addAllOf()->setMaximum(12);
       s.addAllOf()->setExclusiveMaximum(10);
     },
     "none", "10)"},
    {"AnyOfBoundsAreIgnored",
     [](Schema& s) {
       s.addAnyOf()->setMinimum(1);
       s.addOneOf()->setMaximum(2);
     },
     "none", "none"},
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, KeepsTheTightestBoundExclusiveOnTies) {
  SchemaInDocument setting("3.1.0");
  GetParam().build(setting.schema);
  SchemaConstraints const constraints = collect(setting.schema);
  EXPECT_EQ(lowerText(constraints.minimum), GetParam().lower);
  EXPECT_EQ(upperText(constraints.maximum), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(Cases, RangeTest, ::testing::ValuesIn(kRangeCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SchemaConstraints, ItemAndPropertyCounts) {
  Schema schema(nullptr);
  schema.setMaxItems(10);
  schema.setMinItems(1);
  schema.setMinProperties(1);
  Schema* entry = schema.addAllOf();
  entry->setMaxItems(3);
  entry->setMinItems(0);
  entry->setMinProperties(4);
  entry->setMaxProperties(9);
  SchemaConstraints const constraints = collect(schema);
  EXPECT_EQ(constraints.maxItems, 3u);
  EXPECT_EQ(constraints.minItems, 1u);
  EXPECT_EQ(constraints.minProperties, 4u);
  EXPECT_EQ(constraints.maxProperties, 9u);
}

TEST(SchemaConstraints, MergesWithWhatTheRecordHolds) {
  Schema schema(nullptr);
  schema.setMaxItems(5);
  SchemaConstraints constraints{};
  constraints.maxItems = 2;
  constraints.patterns = std::vector<std::string>{"a"};
  schema.setPattern("b");
  collectConstraints(&schema, constraints);
  EXPECT_EQ(constraints.maxItems, 2u);
  EXPECT_THAT(*constraints.patterns, ElementsAre("a", "b"));
}

TEST(SchemaConstraints, FollowsReferencesAndEndsOnCycles) {
  Schema root(nullptr);
  Schema* base = root.addDefinition("Base");
  Schema* derived = root.addDefinition("Derived");
  base->setMinLength(3);
  base->addAllOfRef(derived);
  derived->setMaxLength(9);
  derived->setPattern("^d");
  derived->addAllOfRef(base);  // Base and Derived include each other
  SchemaConstraints const constraints = collect(*derived);
  EXPECT_EQ(constraints.minLength, 3u);
  EXPECT_EQ(constraints.maxLength, 9u);
  EXPECT_THAT(*constraints.patterns, ElementsAre("^d"));
  EXPECT_TRUE(constraints.nullable);
}

TEST(SchemaConstraints, DanglingAllOfEntryContributesNothing) {
  Schema root(nullptr);
  Schema* holder = root.addProperty("holder");
  Schema* gone = root.addDefinition("Gone");
  gone->addType(SchemaType::String);
  gone->setMinLength(4);
  holder->addAllOfRef(gone);
  root.removeDefinition("Gone");
  SchemaConstraints const constraints = collect(*holder);
  EXPECT_TRUE(constraints.nullable);
  EXPECT_FALSE(constraints.minLength);
}

}  // namespace
}  // namespace corvane::openapi
