/*
 * Tests of Configuration's paired bounds: the numeric range, length, item count and property
 * count. A setter that would put a minimum above its maximum throws std::invalid_argument and
 * leaves the stored values as they were. fromJV reads the keys of a parsed JSON object and resets
 * absent keys to their defaults. It assigns pairs in turn, so the pairs before the first one out
 * of order are kept and the pairs after it are never read.
 */
#include "corvane/jv_generator/configuration.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/json_reader.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::jv_generator {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(Configuration, SetterBreakingTheOrderThrowsAndChangesNothing) {
  Configuration configuration;
  // With the default maximum of 10 (see FromJVTakesDefaultsForAbsentKeys), a minimum of 11 breaks
  // the order.
  EXPECT_THAT([&] { configuration.setMinimum(11L); },
              ThrowsMessage<std::invalid_argument>(StrEq("Min must be less than or equal to max")));
  EXPECT_EQ(configuration.minimum(), number::Number(0L));
  configuration.setMaxLength(0);
  // A maximum length of 0 leaves 0 as the only minimum length the order allows.
  EXPECT_THROW(configuration.setMinLength(1), std::invalid_argument);
  configuration.setNumericRange(-10L, 10L);
  // A failed range setter assigns neither bound, so the range stays -10 to 10.
  EXPECT_THROW(configuration.setNumericRange(5L, 4L), std::invalid_argument);
  EXPECT_EQ(configuration.minimum(), number::Number(-10L));
  EXPECT_EQ(configuration.maximum(), number::Number(10L));
  EXPECT_THROW(configuration.setItemCountRange(3, 2), std::invalid_argument);
}

TEST(Configuration, FromJVTakesDefaultsForAbsentKeys) {
  Configuration configuration;
  configuration.setLengthRange(4, 8);
  configuration.setPropertyCountRange(1, 2);
  auto const document = jv::readJsonText(R"({"minimum": -5.5, "maxLength": 3})");
  // Absent keys take the defaults, not the values set before: the lengths set to 4..8 become 0..3.
  configuration.fromJV(document->root());
  EXPECT_EQ(configuration.minimum(), number::Number(-5.5));
  EXPECT_EQ(configuration.maximum(), number::Number(10L));
  EXPECT_EQ(configuration.minLength(), 0UL);
  EXPECT_EQ(configuration.maxLength(), 3UL);
  EXPECT_EQ(configuration.minProperties(), 0UL);
  EXPECT_EQ(configuration.maxProperties(), 10UL);
}

TEST(Configuration, FromJVAssignsThePairsBeforeOneOutOfOrder) {
  Configuration configuration;
  configuration.setItemCountRange(3, 4);
  auto const document = jv::readJsonText(
      R"({"minimum": 1, "maximum": 2, "minLength": 5, "maxLength": 2, "minItems": 0})");
  EXPECT_THAT([&] { configuration.fromJV(document->root()); },
              ThrowsMessage<std::invalid_argument>(StrEq("Min must be less than or equal to max")));
  EXPECT_EQ(configuration.minimum(), number::Number(1L));
  EXPECT_EQ(configuration.maximum(), number::Number(2L));
  // The length pair 5 > 2 fails as a whole, so maxLength keeps its default of 10, and the item
  // counts after it are never read: minItems stays 3.
  EXPECT_EQ(configuration.maxLength(), 10UL);
  EXPECT_EQ(configuration.minItems(), 3UL);
}

TEST(Configuration, FromJVRefusesValuesThatAreNoCounts) {
  Configuration configuration;
  auto const text = jv::readJsonText(R"({"minItems": "x"})");
  EXPECT_THAT([&] { configuration.fromJV(text->root()); },
              ThrowsMessage<jv::JVError>(StrEq("A numeric value is expected for 'minItems'.")));
  auto const fraction = jv::readJsonText(R"({"maxItems": 2.5})");
  // A count must be a whole number: 2.5 fails the cast to long, and maxItems keeps its default.
  EXPECT_THAT([&] { configuration.fromJV(fraction->root()); },
              ThrowsMessage<std::runtime_error>(StrEq("Cannot cast double to long")));
  EXPECT_EQ(configuration.maxItems(), 10UL);
}

}  // namespace
}  // namespace corvane::jv_generator
