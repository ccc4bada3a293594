// Checks the big floats against GNU MPFR on seeded random operands: every operation, every rounding
// mode, and the decimal conversions both ways must give the same bits and the same inexact status.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include "libbf.h"

namespace number {
namespace {

// An MPFR variable that clears itself.
class Mpfr {
 public:
  // mpfr_init2 fixes the precision in bits; randomPair and the tests change it later with
  // mpfr_set_prec.
  explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~Mpfr() { mpfr_clear(value_); }
  // The mpfr_t owns its limbs, so copying it would clear them twice.
  Mpfr(Mpfr const&) = delete;
  Mpfr& operator=(Mpfr const&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

// Only these five modes have an MPFR counterpart here; ties away and faithful rounding are checked
// apart.
constexpr bf_rnd_t kModes[] = {BF_RNDN, BF_RNDZ, BF_RNDD, BF_RNDU, BF_RNDA};

// Any mode not listed, such as BF_RNDNA or BF_RNDF, maps to nearest, so those modes must not be
// sent through here.
mpfr_rnd_t toMpfr(bf_rnd_t mode) {
  switch (mode) {
    case BF_RNDZ:
      return MPFR_RNDZ;
    case BF_RNDD:
      return MPFR_RNDD;
    case BF_RNDU:
      return MPFR_RNDU;
    case BF_RNDA:
      return MPFR_RNDA;
    default:
      return MPFR_RNDN;
  }
}

// The same random value in both libraries: an integer of 1 to 4 limbs times a power of two.
void randomPair(std::mt19937_64& random, BigFloat& big, Mpfr& reference,
                std::uint32_t maxLimbs = 4) {
  // Limb count from 1 to maxLimbs.
  std::uint32_t const count = 1 + static_cast<std::uint32_t>(random() % maxLimbs);
  std::vector<limb_t> limbs(count);
  for (auto& limb : limbs) limb = static_cast<limb_t>(random());
  // Sparse bit patterns reach the carry and tie paths that uniform bits rarely do.
  if (random() % 4 == 0) {
    // Only bits 31 and 0 of each limb remain.
    for (auto& limb : limbs) limb &= 0x80000001u;
  }
  // A nonzero top limb makes the value nonzero.
  if (limbs.back() == 0) limbs.back() = 1;
  // Power-of-two scale from -100 to 99.
  std::int64_t const shift = static_cast<std::int64_t>(random() % 200) - 100;
  int const sign = static_cast<int>(random() % 2);
  bf_set_from_limbs(big.get(), limbs.data(), count, shift, sign, BF_PREC_INF, 0);
  mpz_t integer;
  mpz_init(integer);
  // GMP reads the limbs least significant first, in native byte order and with no nail bits.
  mpz_import(integer, count, -1, sizeof(limb_t), 0, 0, limbs.data());
  // 32 bits per limb hold the integer exactly, so scaling it by 2^shift rounds nothing, and
  // negating it is exact too.
  mpfr_set_prec(reference.get(), static_cast<mpfr_prec_t>(count) * 32);
  mpfr_set_z_2exp(reference.get(), integer, shift, MPFR_RNDN);
  if (sign != 0) mpfr_neg(reference.get(), reference.get(), MPFR_RNDN);
  mpz_clear(integer);
}

// Whether the big float holds exactly the MPFR value, sign of zero included.
::testing::AssertionResult sameValue(bf_t const* big, mpfr_ptr reference) {
  // NaN is checked first because its sign bit means nothing here.
  if (mpfr_nan_p(reference)) {
    return bf_is_nan(big) ? ::testing::AssertionSuccess()
                          : ::testing::AssertionFailure() << "expected NaN";
  }
  if (bf_is_nan(big)) return ::testing::AssertionFailure() << "unexpected NaN";
  // The sign is compared before the infinity and zero cases, so +0 against -0 and +Inf against
  // -Inf fail.
  if ((big->sign != 0) != (mpfr_signbit(reference) != 0)) {
    return ::testing::AssertionFailure() << "sign differs";
  }
  if (mpfr_inf_p(reference) || bf_is_inf(big)) {
    return mpfr_inf_p(reference) && bf_is_inf(big) ? ::testing::AssertionSuccess()
                                                   : ::testing::AssertionFailure() << "infinity";
  }
  if (mpfr_zero_p(reference) || bf_is_zero(big)) {
    return mpfr_zero_p(reference) && bf_is_zero(big) ? ::testing::AssertionSuccess()
                                                     : ::testing::AssertionFailure() << "zero";
  }
  mpz_t integer;
  mpz_init(integer);
  // The limbs are read as one integer scaled by 2^(exponent - 32 × limb_count); for 1, stored as
  // the limb 0x80000000 with exponent 1, that is 2^31 × 2^-31 = 1.
  mpz_import(integer, big->limb_count, -1, sizeof(limb_t), 0, 0, big->limbs);
  Mpfr converted(static_cast<mpfr_prec_t>(big->limb_count) * 32);
  mpfr_set_z_2exp(converted.get(), integer,
                  big->exponent - static_cast<mpfr_exp_t>(big->limb_count) * 32, MPFR_RNDN);
  mpz_clear(integer);
  if (big->sign != 0) mpfr_neg(converted.get(), converted.get(), MPFR_RNDN);
  if (mpfr_equal_p(converted.get(), reference) == 0) {
    char* expected = nullptr;
    char* actual = nullptr;
    // %Ra prints the exact binary value in hexadecimal, so the failure message shows which bits
    // differ.
    mpfr_asprintf(&expected, "%Ra", reference);
    mpfr_asprintf(&actual, "%Ra", converted.get());
    auto failure = ::testing::AssertionFailure() << "expected " << expected << " got " << actual;
    mpfr_free_str(expected);
    mpfr_free_str(actual);
    return failure;
  }
  return ::testing::AssertionSuccess();
}

enum class Op { Add, Sub, Mul, Div, Sqrt, Round };

int runBig(Op op, bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision,
           bf_flags_t flags) {
  switch (op) {
    case Op::Add:
      return bf_add(result, a, b, precision, flags);
    case Op::Sub:
      return bf_sub(result, a, b, precision, flags);
    case Op::Mul:
      return bf_mul(result, a, b, precision, flags);
    case Op::Div:
      return bf_div(result, a, b, precision, flags);
    case Op::Sqrt:
      return bf_sqrt(result, a, precision, flags);
    case Op::Round:
      // Round copies the operand into the result and rounds it in place; Sqrt and Round both
      // ignore `b`.
      bf_set(result, a);
      return bf_round(result, precision, flags);
  }
  return 0;
}

int runMpfr(Op op, mpfr_ptr result, mpfr_ptr a, mpfr_ptr b, mpfr_rnd_t mode) {
  switch (op) {
    case Op::Add:
      return mpfr_add(result, a, b, mode);
    case Op::Sub:
      return mpfr_sub(result, a, b, mode);
    case Op::Mul:
      return mpfr_mul(result, a, b, mode);
    case Op::Div:
      return mpfr_div(result, a, b, mode);
    case Op::Sqrt:
      return mpfr_sqrt(result, a, mode);
    case Op::Round:
      // mpfr_set into a variable of the target precision rounds just as bf_round does.
      return mpfr_set(result, a, mode);
  }
  return 0;
}

// MPFR's ties-away wrapper, spelled out: its macro form needs C99 variadic support in C.
void runNearestAway(Op op, mpfr_ptr result, mpfr_ptr a, mpfr_ptr b) {
  // begin must run before the operation and end takes the operation's ternary value; the result's
  // precision at begin is the precision wanted.
  mpfr_round_nearest_away_begin(result);
  mpfr_round_nearest_away_end(result, runMpfr(op, result, a, b, MPFR_RNDN));
}

struct OpCase {
  char const* name;
  Op op;
};

class ArithmeticAgainstMpfr : public ::testing::TestWithParam<OpCase> {};

TEST_P(ArithmeticAgainstMpfr, MatchesInEveryRoundingMode) {
  // The seed is derived from the operation, so each operation replays the same operands on every
  // run and no two operations share them.
  std::mt19937_64 random(static_cast<std::uint64_t>(GetParam().op) * 7919 + 1);
  Op const op = GetParam().op;
  for (int round = 0; round < 600; ++round) {
    BigFloat a;
    BigFloat b;
    Mpfr referenceA(32);
    Mpfr referenceB(32);
    // Every fourth round works at the size of the number value's 1000 bits.
    bool const large = round % 4 == 0;
    randomPair(random, a, referenceA, large ? 40 : 4);
    randomPair(random, b, referenceB, large ? 40 : 4);
    if (op == Op::Sqrt) {
      // Both copies of the operand are made nonnegative, so square roots are taken of values that
      // have one.
      a.get()->sign = 0;
      mpfr_abs(referenceA.get(), referenceA.get(), MPFR_RNDN);
    }
    if ((op == Op::Add || op == Op::Sub) && round % 3 == 0) {
      // Close exponents make the cancellation paths run.
      bf_set(b.get(), a.get());
      mpfr_set_prec(referenceB.get(), mpfr_get_prec(referenceA.get()));
      mpfr_set(referenceB.get(), referenceA.get(), MPFR_RNDN);
      bf_t one;
      bf_init(&one);
      bf_set_si(&one, round % 2 == 0 ? 1 : -3);
      bf_mul_2exp(&one, b.get()->exponent - 40 - round % 50, BF_PREC_INF, 0);
      bf_add(b.get(), b.get(), &one, BF_PREC_INF, 0);
      // mpfr_set_prec discards the value, so the sum is computed again from a copy of A. The 128
      // extra bits keep it exact, as the bf_add at infinite precision is.
      mpfr_set_prec(referenceB.get(), mpfr_get_prec(referenceA.get()) + 128);
      Mpfr tiny(64);
      mpfr_set_si_2exp(tiny.get(), round % 2 == 0 ? 1 : -3,
                       mpfr_get_exp(referenceA.get()) - 40 - round % 50, MPFR_RNDN);
      Mpfr copy(mpfr_get_prec(referenceA.get()));
      mpfr_set(copy.get(), referenceA.get(), MPFR_RNDN);
      mpfr_add(referenceB.get(), copy.get(), tiny.get(), MPFR_RNDN);
      bf_delete(&one);
    }
    // Precision from 1 to 160 bits, or up to 1100 in the large rounds.
    auto const precision = static_cast<bf_prec_t>(1 + random() % (large ? 1100 : 160));
    for (bf_rnd_t const mode : kModes) {
      SCOPED_TRACE(testing::Message()
                   << "round " << round << " precision " << precision << " mode " << mode);
      BigFloat result;
      int const status = runBig(op, result.get(), a.get(), b.get(), precision, mode);
      Mpfr expected(static_cast<mpfr_prec_t>(precision));
      int const ternary =
          runMpfr(op, expected.get(), referenceA.get(), referenceB.get(), toMpfr(mode));
      // The first mismatch ends the test, since later rounds would only repeat the failure.
      ASSERT_TRUE(sameValue(result.get(), expected.get()));
      // MPFR's ternary value is nonzero just when the result is inexact, so only the inexact bit
      // of the status is compared.
      EXPECT_EQ((status & kStatusInexact) != 0, ternary != 0);
    }
    // Ties away from zero, which MPFR offers through a wrapper macro.
    {
      BigFloat result;
      runBig(op, result.get(), a.get(), b.get(), precision, BF_RNDNA);
      Mpfr expected(static_cast<mpfr_prec_t>(precision));
      runNearestAway(op, expected.get(), referenceA.get(), referenceB.get());
      EXPECT_TRUE(sameValue(result.get(), expected.get())) << "ties away from zero";
    }
    // Faithful rounding gives one of the two neighbours.
    BigFloat faithful;
    runBig(op, faithful.get(), a.get(), b.get(), precision, BF_RNDF);
    Mpfr down(static_cast<mpfr_prec_t>(precision));
    Mpfr up(static_cast<mpfr_prec_t>(precision));
    runMpfr(op, down.get(), referenceA.get(), referenceB.get(), MPFR_RNDD);
    runMpfr(op, up.get(), referenceA.get(), referenceB.get(), MPFR_RNDU);
    // Faithful rounding may return either neighbour; when the exact result fits the precision,
    // both neighbours are that result.
    EXPECT_TRUE(sameValue(faithful.get(), down.get()) || sameValue(faithful.get(), up.get()));
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, ArithmeticAgainstMpfr,
                         ::testing::Values(OpCase{"Add", Op::Add}, OpCase{"Sub", Op::Sub},
                                           OpCase{"Mul", Op::Mul}, OpCase{"Div", Op::Div},
                                           OpCase{"Sqrt", Op::Sqrt}, OpCase{"Round", Op::Round}),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// The text has up to 40 digits, an optional minus sign and a point at a random place. Its exponent
// usually lies in [-350, 349] and in one case of eight in [-40000, 39999]; "-90.4e12" is one
// possible result.
std::string randomDecimal(std::mt19937_64& random) {
  std::string text;
  if (random() % 2 == 0) text += '-';
  int const digits = 1 + static_cast<int>(random() % 40);
  int const point = static_cast<int>(random() % static_cast<std::uint64_t>(digits + 1));
  for (int i = 0; i < digits; ++i) {
    // The i > 0 check keeps at least one digit before the point, so a point drawn at 0 or after
    // the last digit leaves an integer.
    if (i == point && i > 0) text += '.';
    // Runs of 9s and 0s give values near rounding boundaries.
    int const kind = static_cast<int>(random() % 6);
    text += kind == 0 ? '9' : kind == 1 ? '0' : static_cast<char>('0' + random() % 10);
  }
  text += 'e';
  // Mostly the double range, sometimes far beyond it.
  int const range = random() % 8 == 0 ? 80000 : 700;
  text +=
      std::to_string(static_cast<int>(random() % static_cast<std::uint64_t>(range)) - range / 2);
  return text;
}

TEST(DecimalTextAgainstMpfr, ReadsToTheSameBits) {
  std::mt19937_64 random(20261214);
  bf_prec_t const precisions[] = {24, 53, 113, 1000};
  for (int round = 0; round < 400; ++round) {
    std::string const text = randomDecimal(random);
    for (bf_prec_t const precision : precisions) {
      for (bf_rnd_t const mode : kModes) {
        SCOPED_TRACE(testing::Message() << text << " precision " << precision << " mode " << mode);
        BigFloat result;
        int const status = bf_atof(result.get(), text.c_str(), nullptr, 10, precision, mode);
        Mpfr expected(static_cast<mpfr_prec_t>(precision));
        int const ternary = mpfr_set_str(expected.get(), text.c_str(), 10, toMpfr(mode));
        (void)ternary;
        ASSERT_TRUE(sameValue(result.get(), expected.get()));
        // mpfr_set_str reports no ternary value; compare the exactness by reading back wider.
        Mpfr wide(4000);
        mpfr_set_str(wide.get(), text.c_str(), 10, MPFR_RNDN);
        EXPECT_EQ((status & kStatusInexact) != 0, mpfr_cmp(wide.get(), expected.get()) != 0);
      }
    }
  }
}

TEST(DecimalTextAgainstMpfr, WritesTheSameDigits) {
  std::mt19937_64 random(77);
  for (int round = 0; round < 400; ++round) {
    BigFloat value;
    Mpfr reference(32);
    // Every fourth round prints a 1000-bit-sized value to as many digits as the number value uses.
    bool const large = round % 4 == 0;
    randomPair(random, value, reference, large ? 40 : 4);
    // From 2 to 61 digits, or up to 1001 in the large rounds.
    auto const digits = static_cast<std::int64_t>(2 + random() % (large ? 1000 : 60));
    for (bf_rnd_t const mode : {BF_RNDN, BF_RNDZ, BF_RNDU, BF_RNDD}) {
      SCOPED_TRACE(testing::Message()
                   << "round " << round << " digits " << digits << " mode " << mode);
      BigFloat magnitude;
      bf_set(magnitude.get(), value.get());
      // Both sides print the magnitude only: the sign is cleared here and mpfr_abs removes it from
      // the reference.
      magnitude.get()->sign = 0;
      BigFloat integer;
      std::int64_t exponent = 0;
      // The value becomes a `digits`-digit integer and a decimal exponent. The test needs that
      // exponent to equal MPFR's, whose convention is 0.d1d2... × 10^exponent.
      bf_convert_to_radix(integer.get(), &exponent, magnitude.get(), 10, digits, mode, false);
      std::string text;
      output_digits(text, integer.get(), 10, digits, digits);
      mpfr_exp_t expectedExponent = 0;
      Mpfr absolute(mpfr_get_prec(reference.get()));
      mpfr_abs(absolute.get(), reference.get(), MPFR_RNDN);
      char* expected = mpfr_get_str(nullptr, &expectedExponent, 10,
                                    static_cast<std::size_t>(digits), absolute.get(), toMpfr(mode));
      EXPECT_EQ(text, expected);
      EXPECT_EQ(exponent, expectedExponent);
      mpfr_free_str(expected);
    }
  }
}

TEST(DecimalTextAgainstMpfr, ShortestFreeFormReadsBack) {
  std::mt19937_64 random(5);
  for (int round = 0; round < 200; ++round) {
    BigFloat value;
    Mpfr reference(32);
    randomPair(random, value, reference);
    bf_prec_t const precision = 53;
    // The value is first rounded to 53 bits, because shortest digits can identify a 53-bit value
    // only; an unrounded wider value could not read back equal.
    bf_round(value.get(), precision, BF_RNDN);
    std::string const text = bf_ftoa(value.get(), 10, precision, BF_FTOA_FORMAT_FREE_MIN);
    SCOPED_TRACE(text);
    BigFloat back;
    bf_atof(back.get(), text.c_str(), nullptr, 10, precision, BF_RNDN);
    // Reading the shortest text at the same precision and to nearest must give back exactly the
    // rounded value.
    EXPECT_EQ(bf_cmp(back.get(), value.get()), 0);
  }
}

}  // namespace
}  // namespace number
