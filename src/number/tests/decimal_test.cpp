/*
 * Tests the decimal view of Number, in which a number reads as a sign, a string of significant
 * digits and a power-of-ten exponent taken from its written text rather than from its binary bits.
 * decimalOf gives that view, numberOf builds a number back from it and chooses a storage type, and
 * decimals order by value. isExactMultiple and leastWholeMultiple work on these decimals. Each
 * group is a table of rows checked in a loop, with SCOPED_TRACE naming the row.
 */
#include "corvane/number/decimal.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "corvane/number/number.h"

namespace number {

// Failures print the decimal as it reads.
void PrintTo(Decimal const& decimal, std::ostream* out) {
  *out << (decimal.negative ? "-" : "") << decimal.digits << "e" << decimal.exponent;
}

namespace {

using Kind = Number::StorageType;

// --- The decimal a number stands for

struct DecimalCase {
  char const* text;
  Decimal expected;
};

// Trailing zeros move into the exponent (1200 is "12" × 10^2, 2.5e-400 is 25 × 10^-401), and any
// zero, signed or not, gives the default Decimal.
DecimalCase const kDecimalCases[] = {
    {"0.1", {false, "1", -1}},
    {"0.30000000000000004", {false, "30000000000000004", -17}},
    {"-1.5e17", {true, "15", 16}},
    {"1200", {false, "12", 2}},
    {"100000000000000002", {false, "100000000000000002", 0}},
    {"1e23", {false, "1", 23}},  // the double holds 99999999999999991611392
    {"1e400", {false, "1", 400}},
    {"-2.5e-400", {true, "25", -401}},
    {"0.1000000000000000000001", {false, "1000000000000000000001", -22}},
    {"-0.0", {}},
    {"-0", {}},
};

TEST(Decimal, IsTheValueOfTheWrittenText) {
  for (DecimalCase const& row : kDecimalCases) {
    SCOPED_TRACE(row.text);
    // Each text becomes a Number, and its decimal must equal the row exactly, sign included.
    EXPECT_EQ(decimalOf(Number(row.text)), row.expected);
  }
}

TEST(Decimal, NoneForNaNAndInfinity) {
  EXPECT_EQ(decimalOf(Number(std::numeric_limits<double>::quiet_NaN())), std::nullopt);
  // This text has no decimal either, just like NaN.
  EXPECT_EQ(decimalOf(Number("1e999999999999")), std::nullopt);
}

TEST(Decimal, OrdersByValue) {
  // Ascending; -1e39 is below the binary value of the double -1e39's text written out in full.
  char const* const texts[] = {"-1e400",
                               "-1e39",
                               "-999999999999999939709166371603178586112",
                               "-1.5",
                               "-0.0",
                               "1e-400",
                               "0.2999999999999999999999",
                               "0.3",
                               "0.30000000000000004",
                               "1.2",
                               "1.23",
                               "12",
                               "1e17",
                               "100000000000000001",
                               "1e400"};
  // Adjacent pairs must be in strictly ascending order under both < and >, and each value must be
  // equivalent to itself.
  for (std::size_t i = 1; i < std::size(texts); ++i) {
    SCOPED_TRACE(std::string(texts[i - 1]) + " < " + texts[i]);
    Decimal const lower = *decimalOf(Number(texts[i - 1]));
    Decimal const higher = *decimalOf(Number(texts[i]));
    EXPECT_TRUE(lower < higher);
    EXPECT_TRUE(higher > lower);
    EXPECT_TRUE((higher <=> higher) == 0);
  }
  // Negative zero and the integer zero give equal decimals, so their sign never affects order.
  EXPECT_TRUE((*decimalOf(Number("-0.0")) <=> *decimalOf(Number(0L))) == 0);
}

// --- The number written as a decimal

struct NumberOfCase {
  Decimal decimal;
  Kind kind;
  char const* written;
};

// The storage type follows the value: 10^20 is too large for 64 bits and becomes a Double,
// 100000000000000000.5 needs 19 significant digits and becomes Dynamic, as does 10^400, which is
// beyond the double range.
NumberOfCase const kNumberOfCases[] = {
    {{true, "7", 0}, Kind::Long, "-7"},
    {{false, "1", 17}, Kind::ULong, "100000000000000000"},
    {{false, "1", 20}, Kind::Double, "1e+20"},
    {{false, "3", -1}, Kind::Double, "0.3"},
    {{false, "5", 300}, Kind::Double, "5e+300"},
    // A double would write 1e+17, a double's shortest text 1e+23.
    {{false, "1000000000000000005", -1}, Kind::Dynamic, "100000000000000000.500"},
    {{false, "99999999999999991611392", 0}, Kind::Dynamic, "99999999999999991611392"},
    {{false, "1", 400}, Kind::Dynamic, "1e400"},
    {{true, "1", -400}, Kind::Dynamic, "-1e-400"},
    {{}, Kind::Long, "0"},
};

TEST(Decimal, NumberOfIsWrittenAsTheDecimal) {
  for (NumberOfCase const& row : kNumberOfCases) {
    SCOPED_TRACE(row.written);
    std::optional<Number> const number = numberOf(row.decimal);
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->storageType(), row.kind);
    EXPECT_EQ(number->shortestString(), row.written);
    // The number must give back the very decimal it was built from.
    EXPECT_EQ(decimalOf(*number), row.decimal);
  }
}

TEST(Decimal, NumberOfNoneBeyondTheDigitsABigFloatWrites) {
  // A 401-digit integer yields no number, while a 300-digit significand with exponent -5 is kept
  // as a Dynamic number.
  std::string const digits = "1" + std::string(399, '0') + "1";
  EXPECT_EQ(numberOf(Decimal{false, digits, 0}), std::nullopt);
  EXPECT_EQ(numberOf(Decimal{false, "1" + std::string(298, '0') + "1", -5})->storageType(),
            Kind::Dynamic);
}

// --- Exact multiples

struct MultipleCase {
  char const* value;
  char const* divisor;
  bool multiple;
};

// Expected values from Python's fractions.Fraction of each number's written text (repr of the
// double for a double, the text itself for a big float).
MultipleCase const kMultipleCases[] = {
    {"0.3", "0.1", true},
    {"0.30000000000000004", "0.1", false},
    {"7.5", "2.5", true},
    {"100000000000000001", "1.5", false},
    {"100000000000000002", "1.5", true},
    {"1e17", "1.5", false},
    {"1.0000000000000002e17", "1.5", true},
    {"5e300", "1e300", true},
    {"5.5e300", "1e300", false},
    {"1e400", "1e-400", true},
    {"1e-400", "1e400", false},
    {"1e-100000", "1", false},
    {"1", "1e-100000", true},
    {"3e-100000", "1e-100000", true},
    {"1e100000", "7", false},
    {"7e100000", "7", true},
    {"7e100000", "0.7", true},
    {"-4.2", "0.7", true},
    {"0", "0.7", true},
    {"4.3", "0.1", true},
    {"1400", "0.7", true},
    {"0.1000000000000000000001", "0.1", false},
    {"0.2000000000000000000002", "0.1000000000000000000001", true},
    {"4.611686018427388e18", "4611686018427388000", true},
    {"4611686018427387904", "4.611686018427388e18", false},
    {"99999999999999991611392", "1e23", false},
    {"1e23", "1e22", true},
    {"0.75", "0.25", true},
    {"1", "0.3", false},
    {"6e-400", "1.5e-400", true},
    {"1.5", "0.3", true},
    {"123456789012345678901234567890123456789e-20", "3e-20", true},
    {"123456789012345678901234567890123456788e-20", "3e-20", false},
    {"9223372036854775807", "7", true},
    {"18446744073709551615", "5", true},
    {"1e-300", "1e-301", true},
    {"1e-301", "1e-300", false},
    {"2e-5", "0.00004", false},
    {"0.00004", "2e-5", true},
};

// Both sides become decimals first: 4.3 of 0.1 is 43, so true; 1e17 of 1.5 is 2 × 10^17 / 3, so
// false; 2e-5 of 0.00004 is 0.5, so false.
TEST(Decimal, ExactMultipleReadsBothAsDecimals) {
  for (MultipleCase const& row : kMultipleCases) {
    SCOPED_TRACE(std::string(row.value) + " of " + row.divisor);
    EXPECT_EQ(isExactMultiple(Number(row.value), Number(row.divisor)), row.multiple);
  }
}

TEST(Decimal, NoExactMultipleOfZeroOrWithoutAValue) {
  // A zero divisor gives false even for a zero value, and so does either side without a decimal.
  EXPECT_FALSE(isExactMultiple(Number(0L), Number(0L)));
  EXPECT_FALSE(isExactMultiple(Number("1e999999999999"), Number(1L)));
  EXPECT_FALSE(isExactMultiple(Number(1L), Number(std::numeric_limits<double>::quiet_NaN())));
}

// --- Least whole multiples

struct WholeCase {
  char const* step;
  Decimal expected;
};

// Each row expects the smallest positive integer that is a whole multiple of the step: 0.75 × 4 =
// 3 and 100.5 × 2 = 201, while an integer step such as 4611686018427388 × 10^3 is its own answer.
WholeCase const kWholeCases[] = {
    {"1.5", {false, "3", 0}},     {"0.1", {false, "1", 0}},
    {"100.5", {false, "201", 0}}, {"0.75", {false, "3", 0}},
    {"0.125", {false, "1", 0}},   {"0.3", {false, "3", 0}},
    {"1e300", {false, "1", 300}}, {"1e-400", {false, "1", 0}},
    {"7", {false, "7", 0}},       {"4.611686018427388e18", {false, "4611686018427388", 3}},
};

TEST(Decimal, LeastWholeMultiple) {
  for (WholeCase const& row : kWholeCases) {
    SCOPED_TRACE(row.step);
    EXPECT_EQ(leastWholeMultiple(Number(row.step)), row.expected);
  }
}

}  // namespace
}  // namespace number
