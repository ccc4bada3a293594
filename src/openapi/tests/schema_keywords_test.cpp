/*
 * Tests a schema's scalar keywords. Bounds are read through effectiveMinimum and effectiveMaximum,
 * which merge the plain bound with the exclusive keyword by document version. In 3.0 the exclusive
 * keyword is a boolean that marks the plain bound open. In 3.1 it is a number of its own, and the
 * tighter of the two bounds wins. A setter for the form the version does not allow throws and
 * leaves the stored value unchanged. Other tests cover exact number storage, content encoding and
 * media type checks, and the required and dependentRequired sets.
 */
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/schema.h"
#include "schema_document.h"

namespace corvane::openapi {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// One bound case: a document version, a setter applied to a fresh schema, and the expected bounds
// written as lowerText and upperText produce them.
struct BoundCase {
  char const* name;
  char const* version;
  std::function<void(Schema&)> set;
  char const* lower;
  char const* upper;
};

BoundCase const kBoundCases[] = {
    {"NoBounds", "3.1.0", [](Schema&) {}, "none", "none"},
    {"Minimum30ExclusiveTrue", "3.0.3",
     [](Schema& s) {
       // In 3.0 the true flag makes minimum 5 exclusive, which reads as (5.
       s.setMinimum(5);
       s.setExclusiveMinimum(true);
     },
     "(5", "none"},
    {"Minimum30ExclusiveFalse", "3.0.3",
     [](Schema& s) {
       // A false flag leaves the bound inclusive, [5.
       s.setMinimum(5);
       s.setExclusiveMinimum(false);
     },
     "[5", "none"},
    {"Exclusive30WithoutMinimumBoundsNothing", "3.0.3",
     [](Schema& s) { s.setExclusiveMaximum(true); }, "none", "none"},
    {"Exclusive31AboveMinimumWins", "3.1.0",
     [](Schema& s) {
       // Exclusive 7 means x > 7, which is stricter than x >= 5, so the effective lower bound is
       // (7.
       s.setMinimum(5);
       s.setExclusiveMinimum(7);
     },
     "(7", "none"},
    {"Exclusive31BelowMinimumLoses", "3.1.0",
     [](Schema& s) {
       // Exclusive 3 admits 4, which minimum 5 refuses, so the plain [5 is the tighter bound and
       // stays.
       s.setMinimum(5);
       s.setExclusiveMinimum(3);
     },
     "[5", "none"},
    {"Exclusive31EqualToMinimumWins", "3.1.0",
     [](Schema& s) {
       // On a tie the exclusive form wins, because x > 5 is stricter than x >= 5.
       s.setMinimum(5);
       s.setExclusiveMinimum(5);
     },
     "(5", "none"},
    {"Exclusive31BelowMaximumWins", "3.1.0",
     [](Schema& s) {
       // The upper side mirrors the lower: exclusive 8 is below maximum 10, giving 8).
       s.setMaximum(10);
       s.setExclusiveMaximum(8);
     },
     "none", "8)"},
    {"Exclusive31AboveMaximumLoses", "3.1.0",
     [](Schema& s) {
       s.setMaximum(10);
       // Exclusive 12 admits 11, which maximum 10 refuses, so the plain 10] stays.
       s.setExclusiveMaximum(12);
     },
     "none", "10]"},
    {"Exclusive31EqualToMaximumWins", "3.1.0",
     [](Schema& s) {
       s.setMaximum(10);
       // Tie on the upper side: x < 10 is stricter than x <= 10, so the result is 10).
       s.setExclusiveMaximum(10L);
     },
     "none", "10)"},
    {"Exclusive31Alone", "3.1.0", [](Schema& s) { s.setExclusiveMaximum(100L); }, "none", "100)"},
};

// Runs the test below once for each table row, with each run named by the row's name field.
class EffectiveBoundTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(EffectiveBoundTest, MergesPlainAndExclusiveBounds) {
  // Each run gets its own document with the row's version, because the merge rule depends on that
  // version.
  SchemaInDocument setting(GetParam().version);
  GetParam().set(setting.schema);
  EXPECT_EQ(lowerText(setting.schema.effectiveMinimum()), GetParam().lower);
  EXPECT_EQ(upperText(setting.schema.effectiveMaximum()), GetParam().upper);
}

INSTANTIATE_TEST_SUITE_P(Bounds, EffectiveBoundTest, ::testing::ValuesIn(kBoundCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SchemaExclusiveBounds, BoolFormNeedsOpenAPI30) {
  SchemaInDocument setting("3.1.0");
  Schema& schema = setting.schema;
  // In 3.1 a number is accepted here, and both boolean setters then throw.
  schema.setExclusiveMinimum(4);
  EXPECT_THAT(
      [&schema] { schema.setExclusiveMinimum(true); },
      ThrowsMessage<std::runtime_error>(StrEq("This operation is only supported in OpenAPI 3.0")));
  EXPECT_THAT(
      [&schema] { schema.setExclusiveMaximum(false); },
      ThrowsMessage<std::runtime_error>(StrEq("This operation is only supported in OpenAPI 3.0")));
  // The failed call left the number in place.
  ASSERT_EQ(schema.exclusiveMinimum().index(), 2u);
  // Index 2 of the variant holds the number; index 0 means unset, as the removal below shows.
  EXPECT_EQ(std::get<number::Number>(schema.exclusiveMinimum()).compare(4L), 0);
  EXPECT_EQ(schema.exclusiveMaximum().index(), 0u);
  schema.removeExclusiveMinimum();
  EXPECT_EQ(schema.exclusiveMinimum().index(), 0u);
}

TEST(SchemaExclusiveBounds, NumberFormNeedsOpenAPI31) {
  SchemaInDocument setting("3.0.3");
  Schema& schema = setting.schema;
  schema.setExclusiveMinimum(true);
  // All four numeric overloads (int, long, double and Number) are refused under 3.0.
  for (auto const& set : std::initializer_list<std::function<void()>>{
           [&schema] { schema.setExclusiveMinimum(5); },
           [&schema] { schema.setExclusiveMinimum(5L); },
           [&schema] { schema.setExclusiveMinimum(5.5); },
           [&schema] { schema.setExclusiveMinimum(number::Number(5L)); }}) {
    EXPECT_THAT(set, ThrowsMessage<std::runtime_error>(
                         StrEq("This operation is only supported in OpenAPI 3.1")));
  }
  // The boolean set before the refused calls survives them.
  EXPECT_EQ(schema.exclusiveMinimum(), ExclusiveBound(true));
  schema.removeExclusiveMinimum();
  EXPECT_EQ(schema.exclusiveMinimum().index(), 0u);
}

TEST(SchemaExclusiveBounds, VersionChangeLetsTheOtherFormReplace) {
  SchemaInDocument setting("3.0.3");
  setting.schema.setExclusiveMaximum(true);
  // The version is read at each setter call, not when the schema is built, so once the document
  // says 3.1 a number replaces the stored boolean.
  setting.document.setSpecVersion("3.1.0");
  setting.schema.setExclusiveMaximum(12);
  ASSERT_EQ(setting.schema.exclusiveMaximum().index(), 2u);
}

TEST(SchemaNumericKeywords, KeepNumbersExactly) {
  // This schema has no document; these keywords need no version, so nothing throws.
  Schema schema(nullptr);
  // Built from text, 0.01 is kept exactly, which a binary double cannot do.
  schema.setMultipleOf(number::Number("0.01"));
  schema.setMaximum(number::Number("123456789012345678901234567890"));
  schema.setMinimum(-1.5);
  EXPECT_EQ(schema.multipleOf()->compare(number::Number("0.01")), 0);
  // Past the machine types: still exact, and above the nearest double's neighbours.
  EXPECT_EQ(schema.maximum()->compare(number::Number("123456789012345678901234567890")), 0);
  // compare answers -1 when the stored value is smaller.
  EXPECT_EQ(schema.maximum()->compare(number::Number("123456789012345678901234567891")), -1);
  EXPECT_EQ(schema.minimum()->compare(-1.5), 0);
  schema.removeMultipleOf();
  schema.removeMaximum();
  schema.removeMinimum();
  // After removal, each optional getter reads as empty.
  EXPECT_FALSE(schema.multipleOf() || schema.maximum() || schema.minimum());
}

TEST(SchemaStringKeywords, ContentEncodingAndMediaTypeAreValidated) {
  Schema schema(nullptr);
  schema.setContentEncoding("base64");
  // An encoding that is not accepted throws and keeps the previous base64.
  EXPECT_THAT([&schema] { schema.setContentEncoding("gzip"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid content encoding")));
  EXPECT_EQ(schema.contentEncoding(), "base64");

  schema.setContentMediaType("application/json");
  // A media type with an empty subtype is refused, and the earlier value is kept.
  EXPECT_THAT([&schema] { schema.setContentMediaType("application/"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid content media type")));
  EXPECT_EQ(schema.contentMediaType(), "application/json");

  schema.setMaxLength(0);
  EXPECT_EQ(schema.maxLength(), std::optional<std::size_t>(0));  // zero differs from absent
}

TEST(SchemaObjectKeywords, RequiredNamesAreASortedSet) {
  Schema schema(nullptr);
  schema.addRequired("b");
  schema.addRequired("a");
  // The repeated b is stored once, and names come back sorted rather than in insertion order.
  schema.addRequired("b");
  EXPECT_THAT(schema.required(), ElementsAre("a", "b"));
  // Removing a name that is not there does nothing.
  schema.removeRequired("c");
  schema.removeRequired("a");
  EXPECT_THAT(schema.required(), ElementsAre("b"));
}

TEST(SchemaObjectKeywords, DependentRequiredPairs) {
  Schema schema(nullptr);
  schema.addDependentRequired("a", "b");
  schema.addDependentRequired("a", "c");
  schema.addDependentRequired("d", "a");
  schema.addDependentRequired("a", "b");
  // The repeated pair a to b is not counted again, so a has two dependents.
  EXPECT_EQ(schema.dependentRequiredCount("a"), 2u);
  EXPECT_EQ(schema.dependentRequiredCount("d"), 1u);
  EXPECT_EQ(schema.dependentRequiredCount("b"), 0u);
  EXPECT_TRUE(schema.isDependentRequired("a", "c"));
  // Pairs are directed: a requiring c does not mean c requires a.
  EXPECT_FALSE(schema.isDependentRequired("c", "a"));

  // Clearing by key drops every pair whose first name is a, which leaves only the pair d to a.
  schema.clearDependentRequired("a");
  EXPECT_THAT(schema.dependentRequired(), ElementsAre(Pair("d", "a")));
  schema.removeDependentRequired("d", "a");
  // Removing the last pair leaves none.
  EXPECT_FALSE(schema.hasDependentRequired());
}

}  // namespace
}  // namespace corvane::openapi
