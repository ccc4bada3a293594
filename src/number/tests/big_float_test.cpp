/*
 * Exercises the big-float library directly through BigFloat holders, fixing the precision and
 * rounding flags at each call and checking values, sign bits and the returned status bits. It
 * covers the sign of a zero result, status codes for invalid, overflowing and inexact results,
 * rounding at a thousand bits, exact double conversion, comparisons of special values, decimal
 * reading and writing, integer square roots, radix digit estimates, and the exact multiple and
 * remainder helpers. The global context is reference counted, so every test that sets it up also
 * ends it.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "dynamic_storage.h"
#include "libbf.h"

namespace number {
namespace {

// A big float read exactly from decimal text.
void read(BigFloat& value, char const* text, bf_prec_t precision = BF_PREC_INF) {
  // bf_atof needs a finite precision here, so an infinite request becomes 4000 bits; an integer
  // such as 10^40 + 7 needs about 133 bits, far below that.
  bf_atof(value.get(), text, nullptr, 10, precision == BF_PREC_INF ? 4000 : precision, BF_RNDN);
}

// Prints `digits` significant decimal digits with flags 0; the layout rows below show that this
// picks positional or exponent form by the size of the value.
std::string text(bf_t const* value, bf_prec_t digits = 30) {
  std::string printed = bf_ftoa(value, 10, digits, 0);
  return printed;
}

// An exact zero difference is +0 when rounding to nearest but -0 when rounding toward minus
// infinity (BF_RNDD), as in IEEE 754.
TEST(BigFloat, OneMinusOneIsPlusZeroExceptTowardMinusInfinity) {
  BigFloat one;
  bf_set_ui(one.get(), 1);
  BigFloat result;
  EXPECT_EQ(bf_sub(result.get(), one.get(), one.get(), 53, BF_RNDN), 0);
  EXPECT_TRUE(bf_is_zero(result.get()));
  EXPECT_EQ(result.get()->sign, 0);
  bf_sub(result.get(), one.get(), one.get(), 53, BF_RNDD);
  EXPECT_TRUE(bf_is_zero(result.get()));
  EXPECT_EQ(result.get()->sign, 1);
}

TEST(BigFloat, InvalidOperationsAndDivisionByZero) {
  BigFloat one;
  BigFloat zero;
  BigFloat infinity;
  bf_set_ui(one.get(), 1);
  bf_set_zero(zero.get(), 0);
  bf_set_inf(infinity.get(), 0);
  BigFloat result;
  // 1 / 0 is the only case here that gives an infinity, and it reports division by zero rather
  // than an invalid operation.
  EXPECT_EQ(bf_div(result.get(), one.get(), zero.get(), 53, 0), kStatusDivideByZero);
  EXPECT_TRUE(bf_is_inf(result.get()));
  EXPECT_EQ(bf_div(result.get(), zero.get(), zero.get(), 53, 0), kStatusInvalidOp);
  EXPECT_TRUE(bf_is_nan(result.get()));
  EXPECT_EQ(bf_sub(result.get(), infinity.get(), infinity.get(), 53, 0), kStatusInvalidOp);
  EXPECT_TRUE(bf_is_nan(result.get()));
  EXPECT_EQ(bf_mul(result.get(), infinity.get(), zero.get(), 53, 0), kStatusInvalidOp);
  EXPECT_TRUE(bf_is_nan(result.get()));
  BigFloat negative;
  bf_set_si(negative.get(), -4);
  EXPECT_EQ(bf_sqrt(result.get(), negative.get(), 53, 0), kStatusInvalidOp);
  EXPECT_TRUE(bf_is_nan(result.get()));
}

// At 1000 bits one unit in the last place of 1 is 2^-999, so 2^-1000 is exactly half of it and
// 2^-2000 is far below half.
TEST(BigFloat, RoundsAtAThousandBits) {
  BigFloat one;
  BigFloat three;
  bf_set_ui(one.get(), 1);
  bf_set_ui(three.get(), 3);
  BigFloat result;
  EXPECT_EQ(bf_div(result.get(), one.get(), three.get(), 1000, BF_RNDN), kStatusInexact);

  // 1 + 2^-2000 rounds to 1; 1 + 2^-1000 is a tie that goes to the even neighbour, 1.
  for (std::int64_t const shift : {-2000, -1000}) {
    SCOPED_TRACE(shift);
    BigFloat tiny;
    bf_set_ui(tiny.get(), 1);
    // Scaling by a power of two at infinite precision is exact, so `tiny` is exactly 2^shift.
    bf_mul_2exp(tiny.get(), shift, BF_PREC_INF, 0);
    EXPECT_EQ(bf_add(result.get(), one.get(), tiny.get(), 1000, BF_RNDN), kStatusInexact);
    EXPECT_EQ(bf_cmp(result.get(), one.get()), 0);
  }
  // 1 + 2^-999 is exactly representable at 1000 bits.
  BigFloat tiny;
  bf_set_ui(tiny.get(), 1);
  bf_mul_2exp(tiny.get(), -999, BF_PREC_INF, 0);
  // Adding one whole unit in the last place needs no rounding, so the status is 0.
  EXPECT_EQ(bf_add(result.get(), one.get(), tiny.get(), 1000, BF_RNDN), 0);
}

// The stored exponent takes the mantissa as a fraction in [0.5, 1): 2^-1074 = 0.5 × 2^-1073, so
// the exponent is -1073 while the lowest set bit is 2^-1074.
TEST(BigFloat, DoublesConvertExactly) {
  BigFloat value;
  double const smallest = std::numeric_limits<double>::denorm_min();
  bf_set_float64(value.get(), smallest);
  EXPECT_EQ(bf_get_exp_min(value.get()), -1074);
  EXPECT_EQ(value.get()->exponent, -1073);
  bf_set_float64(value.get(), -0.0);
  EXPECT_TRUE(bf_is_zero(value.get()));
  EXPECT_EQ(value.get()->sign, 1);
  // Each sample, subnormal and smallest normal included, must survive a round trip with no inexact
  // status.
  for (double const sample : {0.1, -2.5, 1e308, 5e-324, 2.2250738585072014e-308, 123456789.0}) {
    SCOPED_TRACE(sample);
    bf_set_float64(value.get(), sample);
    double back = 0;
    EXPECT_EQ(bf_get_float64(value.get(), &back, BF_RNDN), 0);
    EXPECT_EQ(back, sample);
  }
}

TEST(BigFloat, CompareOrdersSpecialValues) {
  BigFloat nan;
  BigFloat plusZero;
  BigFloat minusZero;
  BigFloat minusInfinity;
  BigFloat one;
  bf_set_nan(nan.get());
  bf_set_zero(plusZero.get(), 0);
  bf_set_zero(minusZero.get(), 1);
  bf_set_inf(minusInfinity.get(), 1);
  bf_set_ui(one.get(), 1);
  // 2 is the unordered result, given whenever either side is NaN; +0 and -0 compare equal.
  EXPECT_EQ(bf_cmp(nan.get(), one.get()), 2);
  EXPECT_EQ(bf_cmp(one.get(), nan.get()), 2);
  EXPECT_EQ(bf_cmp(plusZero.get(), minusZero.get()), 0);
  EXPECT_EQ(bf_cmp(minusInfinity.get(), one.get()), -1);
  EXPECT_EQ(bf_cmp(one.get(), minusInfinity.get()), 1);
}

TEST(BigFloat, OverflowGivesInfinityOrTheLargestValueByMode) {
  BigFloat value;
  bf_set_ui(value.get(), 1);
  // kExpRangeWidest allows an exponent that 53-bit rounding cannot keep; 2^268435456 is 0.5 ×
  // 2^268435457, hence the exponent.
  bf_mul_2exp(value.get(), 268435456, BF_PREC_INF, kExpRangeWidest);
  EXPECT_EQ(value.get()->exponent, 268435457);
  BigFloat rounded;
  bf_set(rounded.get(), value.get());
  // Overflow while rounding to nearest gives an infinity, while rounding toward zero gives the
  // largest finite 53-bit value: exponent 268435456, lowest bit 2^(268435456 - 53).
  EXPECT_EQ(bf_round(rounded.get(), 53, BF_RNDN), kStatusOverflow | kStatusInexact);
  EXPECT_TRUE(bf_is_inf(rounded.get()));
  bf_set(rounded.get(), value.get());
  EXPECT_EQ(bf_round(rounded.get(), 53, BF_RNDZ), kStatusOverflow | kStatusInexact);
  EXPECT_TRUE(bf_is_finite(rounded.get()));
  EXPECT_EQ(rounded.get()->exponent, 268435456);
  EXPECT_EQ(bf_get_exp_min(rounded.get()), 268435456 - 53);
}

TEST(BigFloat, DecimalTextEdgeCases) {
  BigFloat value;
  // 10^400 = 5^400 × 2^400, and 5^400 needs about 400 × log2(5) = 928.8 bits, so it fits in 1000
  // bits exactly; 0.001 is no binary fraction, so it is inexact.
  EXPECT_EQ(bf_atof(value.get(), "1e400", nullptr, 10, 1000, 0), 0);  // 929 significant bits
  EXPECT_EQ(bf_atof(value.get(), "0.001", nullptr, 10, 1000, 0), kStatusInexact);
  EXPECT_EQ(bf_atof(value.get(), "1e9999999999", nullptr, 10, 1000, 0),
            kStatusOverflow | kStatusInexact);
  EXPECT_TRUE(bf_is_inf(value.get()));
  EXPECT_EQ(bf_atof(value.get(), "1e-9999999999", nullptr, 10, 1000, 0),
            kStatusUnderflow | kStatusInexact);
  EXPECT_TRUE(bf_is_zero(value.get()));
  EXPECT_EQ(bf_atof(value.get(), "-0.000", nullptr, 10, 1000, 0), 0);
  EXPECT_TRUE(bf_is_zero(value.get()));
  EXPECT_EQ(value.get()->sign, 1);
  // Zero stays zero whatever its exponent says.
  EXPECT_EQ(bf_atof(value.get(), "0e9999999999", nullptr, 10, 1000, 0), 0);
  EXPECT_TRUE(bf_is_zero(value.get()));
  bf_atof(value.get(), "x", nullptr, 10, 1000, 0);
  EXPECT_TRUE(bf_is_nan(value.get()));
  char const* next = nullptr;
  std::string const trailing = "12.5e3xyz";
  bf_atof(value.get(), trailing.c_str(), &next, 10, 1000, 0);
  // Reading stops after "12.5e3", the six characters that form a number, and `next` points at the
  // "x".
  EXPECT_EQ(next, trailing.c_str() + 6);
}

TEST(BigFloat, OtherRadixesAndPrefixes) {
  BigFloat value;
  // Radix 0 takes the radix from the prefix: 0x1p4 is 1 × 2^4 = 16, and the 0b prefix is read only
  // with BF_ATOF_BIN_OCT.
  bf_atof(value.get(), "0x1p4", nullptr, 0, 53, 0);
  EXPECT_EQ(text(value.get(), 3), "16.0");
  bf_atof(value.get(), "0b101", nullptr, 0, 53, BF_ATOF_BIN_OCT);
  EXPECT_EQ(text(value.get(), 1), "5");
  bf_atof(value.get(), "z", nullptr, 36, 53, 0);
  // In radix 36, "z" is 35, which prints as 0x23 in hexadecimal and 100011 in binary.
  EXPECT_EQ(text(value.get(), 2), "35");
  EXPECT_EQ(bf_ftoa(value.get(), 16, 2, BF_FTOA_ADD_PREFIX), "0x23");
  EXPECT_EQ(bf_ftoa(value.get(), 2, 6, 0), "100011");
}

TEST(BigFloat, TextOfSpecialValues) {
  BigFloat value;
  bf_set_zero(value.get(), 0);
  EXPECT_EQ(bf_ftoa(value.get(), 10, 1, 0), "0");
  bf_set_zero(value.get(), 1);
  EXPECT_EQ(bf_ftoa(value.get(), 10, 1, 0), "-0");
  bf_set_nan(value.get());
  EXPECT_EQ(bf_ftoa(value.get(), 10, 10, 0), "NaN");
  bf_set_inf(value.get(), 0);
  EXPECT_EQ(bf_ftoa(value.get(), 10, 10, 0), "Inf");
  bf_set_inf(value.get(), 1);
  EXPECT_EQ(bf_ftoa(value.get(), 10, 10, 0), "-Inf");
}

struct LayoutCase {
  char const* name;
  char const* value;
  bf_prec_t precision;
  bf_flags_t flags;
  char const* expected;
};

// With flags 0 the output switches to exponent form once the integer part has more digits than
// requested (1234000 at 4 digits gives 1.234e6) or the value falls below 1e-6 (1.2e-7).
// FORMAT_FRAC counts digits after the point, and FREE_MIN writes the shortest text that reads back
// at the given precision.
constexpr LayoutCase kLayoutCases[] = {
    {"FixedPositional", "123.456", 6, 0, "123.456"},
    {"FixedIntegerWithZeros", "1234000", 7, 0, "1234000"},
    {"FixedExponentAtDigitCount", "1234000", 4, 0, "1.234e6"},
    {"FixedExponentAboveDigits", "1234000", 3, 0, "1.23e6"},
    {"FixedSmallPositional", "0.000012", 2, 0, "0.000012"},
    {"FixedSmallLastPositional", "0.0000012", 2, 0, "0.0000012"},
    {"FixedSmallExponent", "0.00000012", 2, 0, "1.2e-7"},
    {"FixedRoundsHalfToEven", "2.5", 1, 0, "2"},
    {"FixedTowardZero", "2.99", 2, BF_RNDZ, "2.9"},
    {"ForcedExponent", "150", 3, BF_FTOA_FORCE_EXP, "1.50e2"},
    {"Fraction", "3.14159", 2, BF_FTOA_FORMAT_FRAC, "3.14"},
    {"FractionOfBigValue", "98765.4321", 1, BF_FTOA_FORMAT_FRAC, "98765.4"},
    {"FractionBelowOne", "0.001", 2, BF_FTOA_FORMAT_FRAC, "0.00"},
    {"ShortestForm", "0.1", 53, BF_FTOA_FORMAT_FREE_MIN, "0.1"},
};

class FtoaLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FtoaLayout, PrintsTheExpectedText) {
  LayoutCase const& row = GetParam();
  BigFloat value;
  // Every row is read at 53 bits to nearest, so the printed digits come from the double-sized
  // value.
  bf_atof(value.get(), row.value, nullptr, 10, 53, BF_RNDN);
  EXPECT_EQ(bf_ftoa(value.get(), 10, row.precision, row.flags), row.expected);
}

// Each row's name becomes its test name, so names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Formats, FtoaLayout, ::testing::ValuesIn(kLayoutCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(BigFloat, IntegerSquareRootWithRemainder) {
  BigFloat value;
  BigFloat root;
  BigFloat remainder;
  read(value, "10000000000000000000000000000000000000007");  // 10^40 + 7
  // floor(sqrt(10^40 + 7)) is 10^20 and 10^40 + 7 - (10^20)^2 leaves a remainder of 7.
  bf_sqrtrem(root.get(), remainder.get(), value.get());
  EXPECT_EQ(text(root.get(), 21), "100000000000000000000");
  EXPECT_EQ(text(remainder.get(), 1), "7");
  // bf_isqrt gives the floor: sqrt(2^32 - 1) is just below 65536, so 65535.
  EXPECT_EQ(bf_isqrt(4294967295u), 65535u);
  EXPECT_EQ(bf_isqrt(65536u), 256u);
}

TEST(BigFloat, ConstantLogTwo) {
  BigFloat value;
  // The log 2 constant needs the global context, so it is set up before the call and ended after
  // it.
  bf_init_global_context();
  // 200 bits give about 60 decimal digits, so the 40 printed digits are all correct.
  EXPECT_EQ(bf_const_log2(value.get(), 200, BF_RNDN), kStatusInexact);
  EXPECT_EQ(text(value.get(), 40), "0.6931471805599453094172321214581765680755");
  bf_end_global_context();
}

TEST(BigFloat, RadixEstimatesBoundTheDigitCounts) {
  EXPECT_EQ(bf_mul_log2_radix(100, 10, false, false), 332);  // 100 log2(10) = 332.19
  EXPECT_EQ(bf_mul_log2_radix(100, 10, false, true), 333);
  EXPECT_EQ(bf_mul_log2_radix(1000, 10, true, false), 301);  // 1000 / log2(10) = 301.03
  EXPECT_EQ(bf_mul_log2_radix(-1000, 10, true, false), -302);
  // 7 / log2(16) = 1.75, so the ceiling is 2 and the floor is 1; for -1000 the floor of -301.03 is
  // -302.
  EXPECT_EQ(bf_mul_log2_radix(7, 16, true, true), 2);
  EXPECT_EQ(bf_mul_log2_radix(7, 16, true, false), 1);
}

TEST(BigFloat, ContextCountsSetUpsAndEnds) {
  std::uint64_t const before = n_global_context_refs;
  bf_init_global_context();
  bf_init_global_context();
  // Each set-up adds one reference and each end removes one, so balanced pairs leave the count
  // where it started.
  EXPECT_EQ(n_global_context_refs, before + 2);
  bf_end_global_context();
  bf_end_global_context();
  EXPECT_EQ(n_global_context_refs, before);
}

TEST(BigFloat, MultipleAndRemainderAreExact) {
  BigFloat a;
  BigFloat b;
  read(a, "1e400");
  read(b, "1e-50");
  // 1e-50 read in binary is not exactly 10^-50, so 10^400 is not a whole multiple of it, while
  // 10^400 = 5 × 2^400 × 5^399 is a multiple of 5.
  EXPECT_FALSE(isBigMultiple(a.get(), b.get()));  // 1e-50 is not a binary fraction
  bf_set_ui(b.get(), 5);
  EXPECT_TRUE(isBigMultiple(a.get(), b.get()));
  bf_set_ui(b.get(), 3);
  EXPECT_FALSE(isBigMultiple(a.get(), b.get()));
  BigFloat remainder;
  bigRemainder(remainder.get(), a.get(), b.get());  // 10^400 mod 3 = 1
  EXPECT_EQ(text(remainder.get(), 1), "1");
  bf_set_si(b.get(), -7);
  read(a, "-100.5");
  // -100.5 = 14 × (-7) - 2.5: the quotient is truncated and the remainder keeps the sign of the
  // dividend.
  bigRemainder(remainder.get(), a.get(), b.get());
  EXPECT_EQ(text(remainder.get(), 3), "-2.50");
}

}  // namespace
}  // namespace number
