/*
 * Checks the functions that fold a schema's constraints with those of its allOf entries:
 * isNullable, lengthConstraints and collectConstraints, which fills a SchemaConstraints record.
 * Schemas are built in code, with allOf entries either inline or as references to definitions or
 * components. The tests pin four things. Bounds fold to the tightest value, and anyOf and oneOf
 * are not followed. Patterns are distinct and come in walk order. Cycles, dangling references and
 * long or heavily shared chains all end, and a kept result is dropped once the model changes.
 */
#include "corvane/openapi/schema_constraints.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "corvane/test_support/small_stack.h"
#include "schema_document.h"

namespace corvane::openapi {
namespace {

using ::testing::ElementsAre;

// Starts from an empty record; collectConstraints itself folds into whatever the record already
// holds, as the merge tests below show.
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

// A schema is nullable unless it, or some allOf entry at any depth, has types without Null; a
// schema with no type at all allows null, and anyOf entries are not consulted.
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

// Own minLength 2 loses to the entry's 5, and the entry's maxLength 10 loses to the later entry's
// 8, giving 5 and 8.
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

// A schema with no lengths clears the record's minLength and maxLength rather than keeping them,
// unlike maxItems and patterns below.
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
  // Order is depth-first from the schema: its own pattern, then the second entry's own, that
  // entry's nested "x", then the third entry's "y".
  EXPECT_THAT(*collect(schema).patterns, ElementsAre("^[a-z]+$", "^.{3}$", "x", "y"));
}

// As the rows use them, the expected texts are "none" when no bound is kept, and otherwise the
// value marked "(" or ")" when exclusive and "[" when inclusive.
struct RangeCase {
  char const* name;
  std::function<void(Schema&)> build;
  char const* lower;
  char const* upper;
};

// When an inclusive and an exclusive bound tie at 5, the exclusive one is kept whichever schema
// holds it; otherwise the tighter value wins, so inclusive 6 beats exclusive 5, and maxima 10, 12
// and exclusive 10 give an exclusive 10.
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

// Counts fold the same way: maxItems min(10, 3) = 3, minItems max(1, 0) = 1, minProperties max(1,
// 4) = 4, and maxProperties comes from the entry alone.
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

// The record's maxItems 2 is tighter than the schema's 5 and stays, and the schema's pattern is
// appended after the record's "a".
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
  // The walk from Derived takes its own maxLength and pattern, reaches Base for minLength 3, and
  // does not re-enter Derived through Base's reference; no schema sets a type, so the result is
  // nullable.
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
  // The reference to the removed definition adds nothing: neither Gone's String type nor its
  // minLength 4 counts.
  SchemaConstraints const constraints = collect(*holder);
  EXPECT_TRUE(constraints.nullable);
  EXPECT_FALSE(constraints.minLength);
}

// Each link i of the chain has "minLength" i, "maxLength" 2n - i and the pattern "p<i mod 3>": a
// link collects the largest minimum and smallest maximum below it, and the patterns from its own
// on.
TEST(SchemaConstraints, ALongAllOfChainIsCollectedOnASmallStack) {
  constexpr std::size_t kLinks = 20000;
  Schema root(nullptr);
  std::vector<Schema*> chain;
  for (std::size_t index = 0; index <= kLinks; ++index) {
    Schema* const link = root.addDefinition("S" + std::to_string(index));
    link->setMinLength(index);
    link->setMaxLength(2 * kLinks - index);
    link->setPattern("p" + std::to_string(index % 3));
    if (index > 0) chain.back()->addAllOfRef(link);
    chain.push_back(link);
  }
  SchemaConstraints first{};
  // The walk from S0 runs on a reduced stack, so collecting all 20001 links must fit within it.
  test_support::runOnSmallStack([&] { collectConstraints(chain.front(), first); });
  // minLength is the largest index, 20000, and maxLength the smallest 2n - i, 40000 - 20000 =
  // 20000.
  EXPECT_EQ(first.minLength, kLinks);
  EXPECT_EQ(first.maxLength, kLinks);
  EXPECT_THAT(*first.patterns, ElementsAre("p0", "p1", "p2"));
  SchemaConstraints const fourth = collect(*chain[4]);
  // From link 4: 4 mod 3 = 1 gives "p1", then links 5 and 6 add "p2" and "p0".
  EXPECT_THAT(*fourth.patterns, ElementsAre("p1", "p2", "p0"));
  // Link 19999 gives "p1" (19999 mod 3 = 1) and link 20000 adds "p2" (20000 mod 3 = 2).
  EXPECT_THAT(*collect(*chain[kLinks - 1]).patterns, ElementsAre("p1", "p2"));
}

// Each level lists the next twice: 2^64 paths, each level's pattern once, in order.
TEST(SchemaConstraints, SharedEntriesCountOnce) {
  Schema root(nullptr);
  Schema* next = root.addDefinition("Level64");
  next->setPattern("l64");
  for (int level = 63; level >= 0; --level) {
    Schema* const schema = root.addDefinition("Level" + std::to_string(level));
    schema->setPattern("l" + std::to_string(level));
    // Both entries name the same schema, so the walk must skip a schema it has already collected
    // to finish at all.
    schema->addAllOfRef(next);
    schema->addAllOfRef(next);
    next = schema;
  }
  std::vector<std::string> expected;
  for (int level = 1; level <= 64; ++level) expected.push_back("l" + std::to_string(level));
  // Level1 collects l1 to l64; next now points at Level0, whose own l0 comes first.
  EXPECT_EQ(*collect(*root.definition("Level1")).patterns, expected);
  expected.insert(expected.begin(), "l0");
  EXPECT_EQ(*collect(*next).patterns, expected);
}

// A and B list each other: each collects the cycle in the order of a walk from itself, however
// often and in whatever order they are asked.
TEST(SchemaConstraints, MembersOfACycleCollectInTheirOwnOrder) {
  Schema root(nullptr);
  Schema* const first = root.addDefinition("A");
  Schema* const second = root.addDefinition("B");
  Schema* const shared = root.addDefinition("C");
  first->setPattern("a");
  second->setPattern("b");
  shared->setPattern("c");
  first->addAllOfRef(second);
  first->addAllOfRef(shared);
  second->addAllOfRef(first);
  second->addAllOfRef(shared);
  // The second round checks that a result kept from one member's walk is not handed to the other
  // member in the wrong order.
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(*collect(*first).patterns, ElementsAre("a", "b", "c"));
    EXPECT_THAT(*collect(*second).patterns, ElementsAre("b", "a", "c"));
    // C lists no entries, so it sees only its own pattern.
    EXPECT_THAT(*collect(*shared).patterns, ElementsAre("c"));
  }
}

// A record kept in the schemas holds only while nothing it was collected from changes.
TEST(SchemaConstraints, AKeptRecordGoesWhenTheModelChanges) {
  OpenAPI document;
  Components& components = *document.components();
  Schema* const top = components.addSchema("Top");
  Schema* const below = components.addSchema("Below");
  Reference* const reference = top->addAllOfRef(below);
  below->setMinLength(3);
  EXPECT_EQ(collect(*top).minLength, 3u);
  below->setMinLength(5);
  EXPECT_EQ(collect(*top).minLength, 5u);
  Schema* const other = components.addSchema("Other");
  other->setMinLength(7);
  // Retargeting the existing Reference to Other changes what Top collects without any change to
  // Top itself.
  reference->setNode(other);
  EXPECT_EQ(collect(*top).minLength, 7u);
  components.removeSchema("Other");
  // Removing Other leaves the Reference dangling, so Top collects no minLength.
  EXPECT_FALSE(collect(*top).minLength);
}

}  // namespace
}  // namespace corvane::openapi
