/*
 * Checks the names of schema types and SchemaTypeSet. SchemaType values must convert to their
 * names and back, and unknown text or out-of-range values must throw invalid_argument with exact
 * messages. The set keeps insertion order, ignores repeats, removes by value or by position, and
 * exposes its state as one 64-bit word.
 */
#include "corvane/openapi/schema_type.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane::openapi {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Copies the set in iteration order so ElementsAre can check the order.
std::vector<SchemaType> listed(SchemaTypeSet const& set) { return {set.begin(), set.end()}; }

TEST(SchemaTypeNames, RoundTripEveryType) {
  for (SchemaType const type : allSchemaTypes) {
    SCOPED_TRACE(schemaTypeToString(type));
    // The round trip makes names and parsing agree for every value in allSchemaTypes.
    EXPECT_EQ(schemaTypeFromString(std::string(schemaTypeToString(type))), type);
  }
  EXPECT_EQ(schemaTypeToString(SchemaType::Integer), "integer");
}

TEST(SchemaTypeNames, UnknownTextsNameThemselvesInTheMessage) {
  // The lookup is exact: a capital, a leading space, a short form and the empty text all fail, and
  // the message ends with the text as given.
  for (char const* text : {"Integer", " integer", "int", ""}) {
    SCOPED_TRACE(text);
    EXPECT_THAT(
        [text] { schemaTypeFromString(text); },
        ThrowsMessage<std::invalid_argument>(StrEq(std::string("Invalid schema type: ") + text)));
  }
}

TEST(SchemaTypeNames, ValueOutsideTheEnumerationThrows) {
  // The value 7 is cast in from outside; the test expects it to have no name and to throw without
  // quoting the value.
  EXPECT_THAT([] { schemaTypeToString(static_cast<SchemaType>(7)); },
              ThrowsMessage<std::invalid_argument>(StrEq("Invalid schema type")));
}

TEST(SchemaTypeSet, KeepsInsertionOrderAndIgnoresRepeats) {
  SchemaTypeSet set;
  set.add(SchemaType::String);
  set.add(SchemaType::Null);
  // Adding String again changes neither the order nor the size.
  set.add(SchemaType::String);
  EXPECT_THAT(listed(set), ElementsAre(SchemaType::String, SchemaType::Null));
  EXPECT_TRUE(set.has(SchemaType::Null));
  EXPECT_FALSE(set.has(SchemaType::Integer));
  // Count 2, mask bits 4 + 5 and 4 + 0, values 5 then 0.
  EXPECT_EQ(set.word(), std::uint64_t{0x5212});
}

TEST(SchemaTypeSet, RemovingClosesTheGapAndUpdatesTheMask) {
  SchemaTypeSet set;
  set.add(SchemaType::Object);
  set.add(SchemaType::Array);
  set.add(SchemaType::Integer);
  set.remove(SchemaType::Object);
  EXPECT_THAT(listed(set), ElementsAre(SchemaType::Array, SchemaType::Integer));
  EXPECT_FALSE(set.has(SchemaType::Object));
  set.remove(SchemaType::Boolean);  // absent: nothing changes
  EXPECT_EQ(set.size(), 2u);
  // removeAt removes by position; after Object's removal, position 1 holds Integer.
  set.removeAt(1);
  EXPECT_THAT(listed(set), ElementsAre(SchemaType::Array));
  // A type removed and added again goes to the end.
  set.add(SchemaType::Object);
  // Integer, which was removed by position, also comes back at the end.
  set.add(SchemaType::Integer);
  EXPECT_THAT(listed(set), ElementsAre(SchemaType::Array, SchemaType::Object, SchemaType::Integer));
}

TEST(SchemaTypeSet, HoldsAllSevenTypes) {
  SchemaTypeSet set;
  // Types are added in reverse of allSchemaTypes, so the expected Integer at position 0 and Null
  // at position 6 also pin allSchemaTypes to start with Null and end with Integer.
  for (auto it = allSchemaTypes.rbegin(); it != allSchemaTypes.rend(); ++it) set.add(*it);
  EXPECT_EQ(set.size(), 7u);
  EXPECT_EQ(set.at(0), SchemaType::Integer);
  EXPECT_EQ(set.at(6), SchemaType::Null);
  // Position 3 holds Array; later entries shift down, so Object moves into position 3.
  set.removeAt(3);
  EXPECT_EQ(set.size(), 6u);
  EXPECT_FALSE(set.has(SchemaType::Array));
  EXPECT_EQ(set.at(3), SchemaType::Object);
  set.clear();
  EXPECT_TRUE(set.empty());
  // Clearing also resets the word to 0.
  EXPECT_EQ(set.word(), 0u);
}

}  // namespace
}  // namespace corvane::openapi
