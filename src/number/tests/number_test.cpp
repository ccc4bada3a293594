/*
 * Checks how Number picks a storage kind (Long, ULong, Double or Dynamic) from text and from
 * values, how it prints with and without a precision, and how it compares and hashes equal values
 * alike across kinds. It also covers divisibility, conversions, assignment, payload lifetime and
 * arithmetic that widens instead of overflowing. Most checks are tables of rows, either
 * parameterised suites named by each row's name field or local arrays walked under SCOPED_TRACE.
 * The lifetime test reads the Dynamic payload counter and the libbf global context counter before
 * and after a scope, so it depends on which big values are alive when it runs.
 */
#include "corvane/number/number.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dynamic_storage.h"
#include "libbf.h"

namespace number {
namespace {

using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;
using Kind = Number::StorageType;

constexpr long kLongMin = std::numeric_limits<long>::min();
constexpr long kLongMax = std::numeric_limits<long>::max();
constexpr unsigned long kULongMax = std::numeric_limits<unsigned long>::max();

// Builds expected positional text, e.g. "1" + zeros(400) is 1e400 written out in full.
std::string zeros(std::size_t count) { return std::string(count, '0'); }

// --- Kind choice ---------------------------------------------------------------------------------

struct KindCase {
  char const* name;
  char const* text;
  Kind kind;
  // Null skips the print check, used where the precision-0 text would be long or is not pinned
  // down.
  char const* printed;  // with precision 0
};

// Rows sit on the kind boundaries. Unsigned text goes ULong even at LongMax, and only a minus sign
// gives Long. Text one past LongMin or ULongMax goes Dynamic. "1.0000000000000000000" has 20
// digits and stays Double, while the 21 digits of "1.50000000000000000000" give Dynamic. "-0" is a
// Long that prints "0", but "-0.0" is a Double that keeps its sign. Subnormal and out-of-range
// exponents, a final point and a bare exponent sign all give Dynamic.
constexpr KindCase kKindCases[] = {
    {"LeadingZerosAreUnsigned", "007", Kind::ULong, "7"},
    {"PlusSignIsUnsigned", "+5", Kind::ULong, "5"},
    {"MinusSignIsSigned", "-5", Kind::Long, "-5"},
    {"MinusZeroIsSignedZero", "-0", Kind::Long, "0"},
    {"MinusZeroPointZeroIsDouble", "-0.0", Kind::Double, "-0"},
    {"LongMaxWithoutSignIsUnsigned", "9223372036854775807", Kind::ULong, "9223372036854775807"},
    {"LongMin", "-9223372036854775808", Kind::Long, "-9223372036854775808"},
    {"BelowLongMin", "-9223372036854775809", Kind::Dynamic, "-9223372036854775809"},
    {"ULongMax", "18446744073709551615", Kind::ULong, "18446744073709551615"},
    {"AboveULongMax", "18446744073709551616", Kind::Dynamic, "18446744073709551616"},
    {"TwentyNines", "99999999999999999999", Kind::Dynamic, "99999999999999999999"},
    {"TwentyDigitFraction", "1.0000000000000000000", Kind::Double, "1"},
    {"TwentyOneDigitFraction", "1.50000000000000000000", Kind::Dynamic, "1.5"},
    {"Fraction", "0.1", Kind::Double, "0.1"},
    {"LargeDouble", "1e21", Kind::Double, "1e+21"},
    {"BeyondDoubleRange", "1e-400", Kind::Dynamic, nullptr},
    {"SubnormalDouble", "1e-310", Kind::Dynamic, nullptr},
    {"FinalPoint", "1.", Kind::Dynamic, "1"},
    {"BareExponentSign", "1e+", Kind::Dynamic, "1"},
    {"FractionWithBareExponentSign", "1.5e-", Kind::Dynamic, "1.5"},
    {"TwentyThreeDigits", "12345678901234567890123", Kind::Dynamic, "12345678901234567890123"},
};

class NumberKindChoice : public ::testing::TestWithParam<KindCase> {};

// Each row is built twice, by the throwing constructor and by parse, and both must agree on kind
// and value.
TEST_P(NumberKindChoice, FromText) {
  KindCase const& row = GetParam();
  Number const number(row.text);
  EXPECT_EQ(number.storageType(), row.kind);
  if (row.printed != nullptr) {
    EXPECT_EQ(number.string(0), row.printed);
  }
  // This overload takes a std::string; the bad-text test calls the string_view one.
  std::optional<Number> const parsed = Number::parse(std::string(row.text));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->storageType(), row.kind);
  EXPECT_EQ(parsed->compare(number), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberKindChoice, ::testing::ValuesIn(kKindCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The constructor rethrows the parser's own message; parse reports the same failures as an empty
// optional. "0x10" fails at the x after the digits, so it gets the bare message.
TEST(Number, BadTextThrowsTheParserMessageAndParseGivesNothing) {
  struct Row {
    char const* text;
    char const* message;
  };
  for (Row const row :
       {Row{"", "empty string"}, Row{"-", "Invalid number format - no integral digits found"},
        Row{"1ex", "Invalid number format - expected exponent sign or digit"},
        Row{"0x10", "Invalid number format"}}) {
    SCOPED_TRACE(row.text);
    EXPECT_THAT([&] { Number{row.text}; }, ThrowsMessage<std::runtime_error>(StrEq(row.message)));
    EXPECT_FALSE(Number::parse(std::string_view(row.text)).has_value());
  }
}

TEST(Number, TextWithLengthReadsOnlyThoseCharacters) {
  char const buffer[] = "1234,5";
  // The length bounds the read, so ",5" is ignored; the 24-digit case checks that the Dynamic path
  // honours it too.
  Number const number(buffer, 4ul);
  EXPECT_EQ(number.storageType(), Kind::ULong);
  EXPECT_EQ(number.toULong(), 1234u);
  char const big[] = "123456789012345678901234]";
  EXPECT_EQ(Number(big, 24ul).string(0), "123456789012345678901234");
}

// Exponents far outside any range give a Dynamic infinity or zero instead of an error, while 1e400
// stays finite in Dynamic even though a double would overflow.
TEST(Number, HugeExponentsGiveBigInfinityAndZero) {
  Number const infinity("1e100000000");
  EXPECT_EQ(infinity.storageType(), Kind::Dynamic);
  EXPECT_TRUE(infinity.isInfinity());
  EXPECT_FALSE(infinity.isNaN());
  Number const zero("1e-100000000");
  EXPECT_EQ(zero.storageType(), Kind::Dynamic);
  EXPECT_FALSE(static_cast<bool>(zero));
  Number const big("1e400");
  EXPECT_FALSE(big.isInfinity());
  EXPECT_FALSE(big.isNaN());
}

// --- Printing
// ----------------------------------------------------------------------------------------

struct PrintCase {
  char const* name;
  char const* text;
  unsigned long precision;
  std::string expected;
};

class NumberPrinting : public ::testing::TestWithParam<PrintCase> {};

TEST_P(NumberPrinting, WithPrecision) {
  PrintCase const& row = GetParam();
  EXPECT_EQ(Number(row.text).string(row.precision), row.expected);
}

// Precision counts digits after the first, so 6 gives seven significant digits as in
// "1.234568e22". Precision 0 prints every digit. Dynamic exponents carry no plus sign, unlike the
// double form "1e+21". A Double ignores the precision, and a Dynamic zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberPrinting,
    ::testing::Values(
        PrintCase{"BigIntegerAllDigits", "12345678901234567890123", 0, "12345678901234567890123"},
        PrintCase{"BigIntegerSevenDigits", "12345678901234567890123", 6, "1.234568e22"},
        PrintCase{"PowerOfTenPositional", "1e400", 0, "1" + zeros(400)},
        PrintCase{"PowerOfTenShort", "1e400", 6, "1e400"},
        PrintCase{"ExactFraction", "1.5000000000000000000000", 0, "1.5"},
        PrintCase{"ExactFractionLongPrecision", "1.5000000000000000000000", 100, "1.5"},
        PrintCase{"InexactFractionShort", "0.1000000000000000000000", 100, "0.1"},
        PrintCase{"SmallInExponentForm", "0.00000010000000000000000", 6, "1e-7"},
        PrintCase{"SmallPositional", "0.0000010000000000000000000", 6, "0.000001"},
        PrintCase{"NegativeLong", "-5", 0, "-5"},
        PrintCase{"DoubleIgnoresPrecision", "2.5", 3, "2.5"},
        PrintCase{"BigZero", "0.000000000000000000000", 0, "0"},
        PrintCase{"BigMinusZero", "-0.000000000000000000000", 0, "-0"}),
    [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The writers' form: the fewest digits that read back as the same number, whatever its kind.
TEST(Number, ShortestStringReadsBackAsTheSameNumber) {
  // Double and integer rows use their usual shortest form. Dynamic rows keep enough digits that
  // the text is parsed as Dynamic again. For example "0.10000000000000000000" has 21 digits
  // counting the leading zero, which is one past the Double limit.
  struct Case {
    char const* text;
    char const* expected;
  };
  for (Case const& c : {
           Case{"-5", "-5"},
           Case{"18446744073709551615", "18446744073709551615"},
           Case{"0.1", "0.1"},
           // Positional, this double would have 21 digits and read back as a big float.
           Case{"2225.52525555252555e-7", "2.2255252555525255e-4"},
           Case{"-1.2345678901234567e-4", "-1.2345678901234567e-4"},
           Case{"0.000123", "0.000123"},
           Case{"1e21", "1e+21"},
           Case{"12345678901234567890123", "12345678901234567890123"},
           Case{"1e400", "1e400"},
           Case{"1e500", "1e500"},
           Case{"-3.25e-700", "-3.25e-700"},
           // 0.1 would read back as the nearest double, not as this 1000-bit value.
           Case{"0.1000000000000000000000", "0.10000000000000000000"},
           Case{"1.5000000000000000000000", "1.5"},
           Case{"3.3333333333333333333333e-30", "3.3333333333333333333333e-30"},
           Case{"1.00000000000000000001e-7", "1.00000000000000000001e-7"},
           Case{"0.7000000000000000000000e-7", "7.00000000000000000000e-8"},
           Case{"0.0000010000000000000000000", "0.00000100000000000000"},
           Case{"-0.000000000000000000000", "-0"},
       }) {
    SCOPED_TRACE(c.text);
    Number const value(c.text);
    EXPECT_EQ(value.shortestString(), c.expected);
    // Read-back is checked only for Dynamic values, whose expected text must reparse to an equal
    // number.
    if (value.storageType() == Kind::Dynamic) {
      EXPECT_EQ(Number(c.expected).compare(value), 0);
    }
  }
}

// At precision 0 a Dynamic fraction that binary cannot hold exactly prints its whole binary
// expansion, which runs past 900 characters.
TEST(Number, InexactFractionPrintsItsBinaryValueAtPrecisionZero) {
  std::string const text = Number("0.1000000000000000000000").string(0);
  EXPECT_THAT(text, StartsWith("0.1000000000000000000000000000000000000000"));
  EXPECT_GT(text.size(), 900u);
}

TEST(Number, DumpDescribesTheStorage) {
  EXPECT_EQ(Number(5L).dump(), "Storage type: Long\nValue: 5");
  EXPECT_EQ(Number(5ul).dump(), "Storage type: ULong\nValue: 5");
  EXPECT_EQ(Number(2.5).dump(), "Storage type: Double\nValue: 2.5");
  // The Dynamic dump lists the sign, exponent, max digits count and each decimal digit,
  // space-separated.
  EXPECT_EQ(Number("12345678901234567890123").dump(),
            "Storage type: Dynamic\nSign: 0\nExponent: 74\nMax digits count: 3\n"
            "Digits: 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3");
}

// --- Comparison and hashing
// ------------------------------------------------------------------------

Number bigNaN() {
  // Infinity minus infinity in Dynamic form yields a Dynamic NaN for the unordered comparisons.
  Number value("1e100000000");
  value -= Number("1e100000000");
  return value;
}

TEST(Number, CompareAcrossKinds) {
  double const nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    char const* name;
    Number left;
    Number right;
    int expected;
  };
  // compare returns -1, 0 or 1 by exact value across kinds, and 2 when a NaN is involved. The one
  // exception is a big NaN on the right of an integer, which expects -2. The comparison is exact:
  // 9007199254740993 is above the double 9007199254740992.0 it would round to, and ULongMax is
  // below the double 2^64.
  Row const rows[] = {
      {"NegativeLongBelowULong", Number(-1L), Number(0ul), -1},
      {"ULongEqualsDouble", Number(1ul), Number(1.0), 0},
      {"DoubleNaNIsUnordered", Number(nan), Number(0L), 2},
      {"IntegerAgainstDoubleNaN", Number(0L), Number(nan), 2},
      {"BigNaNIsUnordered", bigNaN(), Number(1L), 2},
      {"AgainstBigNaNInThatOrder", Number(0L), bigNaN(), -2},
      {"BigZerosOfBothSigns", Number("0.000000000000000000000"), Number("-0.000000000000000000000"),
       0},
      {"IntegerAboveNearestDouble", Number(9007199254740993L), Number(9007199254740992.0), 1},
      {"DoubleAboveInteger", Number(0.5), Number(0L), 1},
      {"ULongMaxBelowTwoTo64", Number(kULongMax), Number(18446744073709551616.0), -1},
      {"BigAboveULong", Number("18446744073709551616"), Number(kULongMax), 1},
      {"BigEqualsDouble", Number("1.5000000000000000000000"), Number(1.5), 0},
      {"BigBelowDoubleInfinity", Number("1e400"), Number(HUGE_VAL), -1},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.left.compare(row.right), row.expected);
  }
  // compare also takes a plain int. The relational operators follow compare, so NaN is not equal
  // to itself.
  EXPECT_EQ(Number(3L).compare(3), 0);
  EXPECT_TRUE(Number(2L) < Number(2.5));
  EXPECT_TRUE(Number("1e400") > Number(kULongMax));
  EXPECT_FALSE(Number(nan) == Number(nan));
}

TEST(Number, EqualNumbersHashAlikeAcrossKinds) {
  // Long, ULong and Double forms of 1 all hash to the same constant, and -1 hashes the same
  // whether it is a Double or a Long.
  EXPECT_EQ(Number(1L).hash(), 0x9e3779baull);
  EXPECT_EQ(Number(1ul).hash(), 0x9e3779baull);
  EXPECT_EQ(Number(1.0).hash(), 0x9e3779baull);
  EXPECT_EQ(Number(-1.0).hash(), Number(-1L).hash());
  struct Row {
    char const* name;
    Number big;
    Number other;
  };
  // Each big row must first be Dynamic and equal to its partner, so a hash match is not an
  // accident of both being small kinds. A Dynamic minus zero hashes like the Long 0.
  Row const rows[] = {
      {"OneAsBig", Number("1.0000000000000000000000"), Number(1L)},
      {"HalfAsBig", Number("1.5000000000000000000000"), Number(1.5)},
      {"TwoTo64AsBig", Number("18446744073709551616"), Number(18446744073709551616.0)},
      {"TwoTo63AsBig", Number("9223372036854775808.000"), Number(9223372036854775808ul)},
      {"NegativeAsBig", Number("-42.000000000000000000000"), Number(-42L)},
      {"MinusZeroAsBig", Number("-0.000000000000000000000"), Number(0L)},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(row.big.storageType(), Kind::Dynamic);
    ASSERT_EQ(row.big.compare(row.other), 0);
    EXPECT_EQ(row.big.hash(), row.other.hash());
  }
  // A hashed set of numbers finds duplicates whatever their kinds.
  std::unordered_set<Number> seen{Number(1L), Number(2.5)};
  EXPECT_TRUE(seen.count(Number("1.0000000000000000000000")) == 1);
  EXPECT_TRUE(seen.count(Number("2.5000000000000000000000")) == 1);
}

// --- Multiple-of
// -----------------------------------------------------------------------------------

TEST(Number, IsMultipleOf) {
  struct Row {
    char const* name;
    Number value;
    Number divisor;
    bool expected;
  };
  // Divisibility is tested on the exact values. 0.3 / 0.1 in doubles falls just below 3, so the
  // answer is false. Any zero divisor returns false instead of throwing, and an infinite value is
  // never a multiple. Dynamic and binary-fraction operands mix freely, e.g. 1.5 is a multiple of
  // 0.5.
  Row const rows[] = {
      {"Integers", Number(10L), Number(5L), true},
      {"SignedOfUnsigned", Number(-6L), Number(3ul), true},
      {"IntegerNot", Number(10L), Number(4L), false},
      {"Doubles", Number(7.5), Number(2.5), true},
      {"IntegerOfDouble", Number(10L), Number(2.5), true},
      {"QuotientJustBelowInteger", Number(0.3), Number(0.1), false},
      {"ZeroDoubleDivisor", Number(1L), Number(0.0), false},
      {"ZeroIntegerDivisor", Number(5L), Number(0L), false},
      {"BigOfInteger", Number("1e400"), Number(5L), true},
      {"BigNotOfInteger", Number("1e400"), Number(3L), false},
      {"BigOfBig", Number("1e400"), Number("1e399"), true},
      {"BigOfBinaryFraction", Number("1.5000000000000000000000"), Number(0.5), true},
      {"DoubleOfBig", Number(0.5), Number("0.2500000000000000000000"), true},
      {"BigOfBigZero", Number("1e400"), Number("0.000000000000000000000"), false},
      {"BigInfinity", Number("1e100000000"), Number(2L), false},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.value.isMultipleOf(row.divisor), row.expected);
  }
  // Plain int and double divisors convert implicitly.
  EXPECT_TRUE(Number(12L).isMultipleOf(4));
  EXPECT_FALSE(Number(12L).isMultipleOf(0.0));
}

// --- Classification and conversions
// -----------------------------------------------------------------

TEST(Number, IsIntegerDecidesOnTheValue) {
  double const nan = std::numeric_limits<double>::quiet_NaN();
  // isInteger looks at the value: NaN and infinity are not integers, and 1.5e400 is. A value that
  // prints as "1e-7" at some precision is still a fraction. isFloat is true for a Double even at
  // 2.0, but for a Dynamic it depends on whether the value has a fractional part.
  EXPECT_TRUE(Number(2.0).isInteger());
  EXPECT_FALSE(Number(2.5).isInteger());
  EXPECT_FALSE(Number(nan).isInteger());
  EXPECT_FALSE(Number(HUGE_VAL).isInteger());
  EXPECT_TRUE(Number("12345678901234567890123").isInteger());
  EXPECT_FALSE(Number("1.5000000000000000000000").isInteger());
  // Printed with 101 digits this is "1e-7"; it is still a fraction.
  EXPECT_FALSE(Number("0.00000010000000000000000").isInteger());
  EXPECT_TRUE(Number("1.5e400").isInteger());
  EXPECT_FALSE(Number("1e100000000").isInteger());
  EXPECT_TRUE(Number("1.5000000000000000000000").isFloat());
  EXPECT_FALSE(Number("1e400").isFloat());
  EXPECT_TRUE(Number(2.0).isFloat());
  EXPECT_FALSE(Number(2L).isFloat());
}

TEST(Number, Conversions) {
  // A Double is never cast to an integer, and both casts give the same message.
  EXPECT_THAT([] { (void)Number(2.0).toLong(); },
              ThrowsMessage<std::runtime_error>(StrEq("Cannot cast double to long")));
  EXPECT_THAT([] { (void)Number(2.0).toULong(); },
              ThrowsMessage<std::runtime_error>(StrEq("Cannot cast double to long")));
  // Long and ULong convert by reinterpreting the same 64 bits, so -1 and ULongMax map onto each
  // other.
  EXPECT_EQ(Number(-1L).toULong(), kULongMax);
  EXPECT_EQ(Number(kULongMax).toLong(), -1);
  // A Dynamic converts only when integral and in range. Otherwise it throws the same message as a
  // Double, including a negative value cast to ULong.
  EXPECT_EQ(Number("-9223372036854775808.0000").toLong(), kLongMin);
  EXPECT_EQ(Number("18446744073709551615.0000").toULong(), kULongMax);
  EXPECT_THAT([] { (void)Number("12345678901234567890123").toLong(); },
              ThrowsMessage<std::runtime_error>(StrEq("Cannot cast double to long")));
  EXPECT_THAT([] { (void)Number("1.5000000000000000000000").toULong(); },
              ThrowsMessage<std::runtime_error>(StrEq("Cannot cast double to long")));
  EXPECT_THAT([] { (void)Number("-1.0000000000000000000000").toULong(); },
              ThrowsMessage<std::runtime_error>(StrEq("Cannot cast double to long")));
  EXPECT_EQ(Number("0.1000000000000000000000").toDouble(), 0.1);
  EXPECT_EQ(Number("1e400").toDouble(), HUGE_VAL);
  EXPECT_EQ(Number("1e-400").toDouble(), 0.0);
  EXPECT_EQ(Number(kULongMax).toDouble(), 18446744073709551616.0);
  // A NaN is truthy, and a minus zero is falsy.
  EXPECT_TRUE(static_cast<bool>(Number(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_FALSE(static_cast<bool>(Number(-0.0)));
}

// --- Assignment and lifetime
// -----------------------------------------------------------------------

TEST(Number, AssignmentKeepsUnsignedForNonNegativeValues) {
  // The kind after assignment follows the value, not the type assigned, so a non-negative Long
  // lands as ULong.
  Number number(7ul);
  number = Number(5L);
  EXPECT_EQ(number.storageType(), Kind::ULong);
  number = Number(-5L);
  EXPECT_EQ(number.storageType(), Kind::Long);
  number = Number("1e400");
  EXPECT_EQ(number.storageType(), Kind::Dynamic);
  number = 2.5;
  EXPECT_EQ(number.storageType(), Kind::Double);
  Number self("1e400");
  // Self-assignment must leave the Dynamic payload intact.
  self = self;
  EXPECT_EQ(self.string(6), "1e400");
}

TEST(Number, BigPayloadsCountTheSharedContext) {
  // refCount_ goes up by one for each live Dynamic payload, copies included.
  std::uint64_t const before = Number::DynamicStorage::refCount_;
  {
    Number const first("1e400");
    Number const second(first);
    EXPECT_EQ(Number::DynamicStorage::refCount_, before + 2);
    EXPECT_EQ(second.string(6), "1e400");
    // A temporary moved into place adds one payload, and move-assigning it later adds none.
    Number moved(Number("2e400"));
    EXPECT_EQ(Number::DynamicStorage::refCount_, before + 3);
    Number target;
    target = std::move(moved);
    EXPECT_EQ(Number::DynamicStorage::refCount_, before + 3);
    // A moved-from Number falls back to the Long kind.
    EXPECT_EQ(moved.storageType(), Kind::Long);  // NOLINT(bugprone-use-after-move)
    // destroy releases the payload at once and resets the Number to the Long kind.
    target.destroy();
    EXPECT_EQ(target.storageType(), Kind::Long);
    EXPECT_EQ(Number::DynamicStorage::refCount_, before + 2);
  }
  EXPECT_EQ(Number::DynamicStorage::refCount_, before);
  // The libbf global context count is checked only if no Dynamic values were alive at the start.
  // It must drop to 0 with the last payload and rise to 1 with the next.
  if (before == 0) {
    EXPECT_EQ(n_global_context_refs, 0u);
    Number const again("1e400");
    EXPECT_EQ(n_global_context_refs, 1u);
  }
}

// --- Arithmetic
// ---------------------------------------------------------------------------------------

TEST(Number, IntegerArithmeticIsExact) {
  struct Row {
    char const* name;
    Number result;
    Kind kind;
    char const* printed;
  };
  // Overflow widens to Dynamic instead of wrapping, e.g. ULongMax * 2 = 36893488147419103230, and
  // LongMin / -1 widens too, while LongMin % -1 gives 0. A ULong receiver that goes below zero
  // becomes Long. Division truncates toward zero and the remainder takes the dividend's sign, so
  // -7 / 2 = -3 and -7 % 2 = -1. A Double operand makes the result Double, a Dynamic one makes it
  // Dynamic, and a Double receiver stays Double. Dividing by zero prints "inf" for a Double but
  // "Inf" for a Dynamic.
  Row const rows[] = {
      {"LongOverflowWidens", Number(kLongMax) += 1L, Kind::Dynamic, "9223372036854775808"},
      {"LongUnderflowWidens", Number(kLongMin) -= 1L, Kind::Dynamic, "-9223372036854775809"},
      {"UnsignedBelowZeroTurnsSigned", Number(5ul) += -10L, Kind::Long, "-5"},
      {"UnsignedSubtraction", Number(5ul) -= 10L, Kind::Long, "-5"},
      {"UnsignedProductOverflowWidens", Number(kULongMax) *= 2L, Kind::Dynamic,
       "36893488147419103230"},
      {"Division", Number(7L) /= 2L, Kind::Long, "3"},
      {"RemainderHasDividendSign", Number(-7L) %= 2L, Kind::Long, "-1"},
      {"SignedBySigned", Number(-7L) /= Number(2ul), Kind::Long, "-3"},
      {"MinByMinusOneWidens", Number(kLongMin) /= -1L, Kind::Dynamic, "9223372036854775808"},
      {"MinRemainderMinusOne", Number(kLongMin) %= -1L, Kind::Long, "0"},
      {"DoubleOperand", Number(7L) += 0.5, Kind::Double, "7.5"},
      {"BigOperand", Number(7L) *= Number("2.000000000000000000000"), Kind::Dynamic, "14"},
      {"DoubleReceiverIntegerOperand", Number(1.5) += 1L, Kind::Double, "2.5"},
      {"DoubleRemainder", Number(7.5) %= 2.0, Kind::Double, "1.5"},
      {"DoubleByZero", Number(1.0) /= 0L, Kind::Double, "inf"},
      {"BigByZero", Number("1e400") /= 0L, Kind::Dynamic, "Inf"},
      {"BigRemainder", Number("1e400") %= 3L, Kind::Dynamic, "1"},
      {"BigRemainderOfDouble", Number("10.50000000000000000000") %= 4.0, Kind::Dynamic, "2.5"},
      {"BigSum", Number("1e400") += Number("-1e400"), Kind::Dynamic, "0"},
      {"NegateUnsigned", -Number(5ul), Kind::Long, "-5"},
      {"NegateLongMinWidens", -Number(kLongMin), Kind::Dynamic, "9223372036854775808"},
      {"NegateBigZero", -Number("0.000000000000000000000"), Kind::Dynamic, "-0"},
      {"SmallIntegerOperand", Number(40L) += 2, Kind::Long, "42"},
      {"FreeOperators", Number(10L) - Number(2.5), Kind::Double, "7.5"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.result.storageType(), row.kind);
    EXPECT_EQ(row.result.string(0), row.printed);
  }
}

TEST(Number, BigFloatFormComputesExactlyWhereDoublesRound) {
  struct Row {
    char const* name;
    Number value;
    char const* printed;  // of the value plus 7, with precision 30
  };
  // Each value plus 7 is printed at precision 30. For example 9007199254740993 + 7 gives
  // 9007199254741000, exactly, which a double could not hold. For 1e-400 the tiny part lies beyond
  // 31 significant digits, so only "7" shows.
  Row const rows[] = {
      {"DoubleBeyondTheDoublePrecision", Number(1e300), nullptr},
      {"Fraction", Number(0.5), "7.5"},
      {"LongAboveTheDoublePrecision", Number(9007199254740993L), "9007199254741000"},
      {"UnsignedAboveTheLongs", Number(kULongMax), "18446744073709551622"},
      {"BigFloatStaysItself", Number("1e-400"), "7"},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    // Widening must keep the value, and adding 7 must then move it above the original.
    Number const big = row.value.toBigFloat();
    EXPECT_EQ(big.storageType(), Kind::Dynamic);
    EXPECT_EQ(big.compare(row.value), 0);
    Number sum(big);
    sum += 7L;
    EXPECT_EQ(sum.compare(row.value), 1);
    if (row.printed != nullptr) {
      EXPECT_EQ(sum.string(30), row.printed);
    }
  }
  // In doubles the sum is the receiver again.
  EXPECT_EQ((Number(1e300) += 7L).compare(1e300), 0);
}

TEST(Number, IntegerDivisionByZeroThrows) {
  // Only integer division and remainder by zero throw; the Double and Dynamic forms above give
  // infinity.
  EXPECT_THAT([] { Number(5L) /= 0L; },
              ThrowsMessage<std::domain_error>(StrEq("Division by zero")));
  EXPECT_THAT([] { Number(5ul) %= Number(0L); },
              ThrowsMessage<std::domain_error>(StrEq("Division by zero")));
}

TEST(Number, BigArithmeticRoundsToAThousandBits) {
  Number third(1L);
  third /= Number("3.000000000000000000000");
  // Precision 20 prints 21 significant digits of 1/3.
  EXPECT_EQ(third.string(20), "0.333333333333333333333");
  Number sum(third);
  sum += third;
  sum += third;
  // The three rounded thirds sum to a value that prints as "1" even at precision 100.
  EXPECT_EQ(sum.string(100), "1");
  Number self("2.000000000000000000000");
  // Multiplying by itself must work when the operand aliases the receiver.
  self *= self;
  EXPECT_EQ(self.string(0), "4");
}

}  // namespace
}  // namespace number
