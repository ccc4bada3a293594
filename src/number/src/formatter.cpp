/*
 * Turns big floats into text in a radix, and prints a Number of any storage type. bf_ftoa chooses
 * a digit count by format: fraction digits, a count from the precision, the fewest digits that
 * read back, or a fixed count of significant digits. From that count digitsFor or fractionDigits
 * gets an integer of digits with its exponent, which bf_ftoa then lays out positionally or with an
 * exponent. appendDigits writes an integer's digits by reading its bits directly for a
 * power-of-two radix, or otherwise by recursive halving into limb-sized chunks with cached powers.
 * NumberFormatter prints machine values through fmt and big floats through bf_ftoa, then strips
 * fraction zeros.
 */
#include "formatter.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "corvane/foundation/assert.h"
#include "dynamic_storage.h"
#include "libbf.h"

namespace number {

namespace {

// Subtracting one clears the lowest set bit: 8 & 7 is 0, while 10 & 9 is 8.
bool isPowerOfTwo(int radix) { return (radix & (radix - 1)) == 0; }

char digitCharacter(limb_t digit) {
  // Digits past 9 are lowercase letters: 10 is 'a', 15 is 'f'.
  return static_cast<char>(digit < 10 ? '0' + digit : 'a' + (digit - 10));
}

// Writes `count` radix digits of one limb, leading zeros included.
void limb_to_a(std::string& text, limb_t value, int radix, int count) {
  // Fills from the right by repeated division, so leading zeros pad to `count`: 42 in radix 10
  // with count 4 gives "0042".
  std::size_t const start = text.size();
  text.append(static_cast<std::size_t>(count), '0');
  for (int i = count - 1; i >= 0; --i) {
    text[start + static_cast<std::size_t>(i)] = digitCharacter(value % static_cast<limb_t>(radix));
    value /= static_cast<limb_t>(radix);
  }
}

using PowerCache = std::vector<std::pair<std::int64_t, std::unique_ptr<BigFloat>>>;

// The halving recursion asks for few distinct exponents, so a linear search is enough. Each
// BigFloat lives behind a unique_ptr, so the pointers handed out stay valid when the vector grows.
bf_t const* limbRadixPower(PowerCache& cache, limb_t limbRadix, std::int64_t exponent) {
  for (auto& entry : cache) {
    if (entry.first == exponent) return entry.second->get();
  }
  auto& entry = cache.emplace_back(exponent, std::make_unique<BigFloat>());
  bf_pow_ui_ui(entry.second->get(), limbRadix, static_cast<std::uint64_t>(exponent), BF_PREC_INF,
               0);
  return entry.second->get();
}

// The base-(limb radix) digits of a non-negative integer, least significant first, by splitting it
// in halves with one division per level.
void integerToRadix(std::vector<limb_t>& out, std::size_t offset, bf_t const* integer,
                    std::int64_t count, limb_t limbRadix, PowerCache& cache) {
  // The base case reads the value as one uint64 and splits it by the limb radix.
  if (count <= 2) {
    std::uint64_t value = 0;
    bf_get_uint64(integer, &value);
    out[offset] = static_cast<limb_t>(value % limbRadix);
    if (count == 2) out[offset + 1] = static_cast<limb_t>(value / limbRadix);
    return;
  }
  // integer = quotient x R^low + remainder: the remainder fills the low `low` limbs and the
  // quotient the rest, so 5 limbs split as 2 and 3.
  std::int64_t const low = count / 2;
  bf_t const* power = limbRadixPower(cache, limbRadix, low);
  BigFloat quotient;
  BigFloat remainder;
  // Below the power the quotient is zero, so no division is needed.
  if (bf_cmpu(integer, power) < 0) {
    bf_set_zero(quotient.get(), 0);
    bf_set(remainder.get(), integer);
  } else {
    // Toward zero at enough bits for the whole integer part, then cut to an integer.
    auto const bits = static_cast<bf_prec_t>(
        std::max<std::int64_t>(std::int64_t{integer->exponent} - power->exponent + 2, 2));
    bf_div(quotient.get(), integer, power, bits, BF_RNDZ);
    bf_rint(quotient.get(), BF_RNDZ);
    BigFloat product;
    bf_mul(product.get(), quotient.get(), power, BF_PREC_INF, 0);
    bf_sub(remainder.get(), integer, product.get(), BF_PREC_INF, 0);
  }
  integerToRadix(out, offset, remainder.get(), low, limbRadix, cache);
  integerToRadix(out, offset + static_cast<std::size_t>(low), quotient.get(), count - low,
                 limbRadix, cache);
}

void appendDigitsPowerOfTwo(std::string& digits, bf_t const* value, int radix, std::int64_t count) {
  int const bitsPerDigit = std::countr_zero(static_cast<unsigned>(radix));
  // The integer's bit at weight w lies at index w + (limb bits - exponent) of the limb array.
  std::int64_t const offset = std::int64_t{value->limb_count} * kLimbBits - value->exponent;
  for (std::int64_t i = count - 1; i >= 0; --i) {
    // A zero has no limbs to read, so each of its digits is 0.
    limb_t const bits = bf_is_zero(value)
                            ? 0
                            : get_bits(value->limbs, value->limb_count, i * bitsPerDigit + offset);
    digits.push_back(digitCharacter(bits & ((limb_t{1} << bitsPerDigit) - 1)));
  }
}

void appendDigits(std::string& digits, bf_t const* value, int radix, std::int64_t count) {
  if (isPowerOfTwo(radix)) {
    appendDigitsPowerOfTwo(digits, value, radix, count);
    return;
  }
  int const perLimb = digits_per_limb_table[radix - 2];
  // Rounded up, with the top limb taking what is left: 20 digits at 9 per limb give 3 limbs,
  // writing 2, 9 and 9 digits.
  std::int64_t const limbCount = (count + perLimb - 1) / perLimb;
  std::vector<limb_t> limbs(static_cast<std::size_t>(limbCount), 0);
  PowerCache cache;
  if (!bf_is_zero(value)) {
    integerToRadix(limbs, 0, value, limbCount, get_limb_radix(radix), cache);
  }
  auto const topDigits = static_cast<int>(count - (limbCount - 1) * perLimb);
  limb_to_a(digits, limbs.back(), radix, topDigits);
  for (std::int64_t i = limbCount - 2; i >= 0; --i) {
    limb_to_a(digits, limbs[static_cast<std::size_t>(i)], radix, perLimb);
  }
}

// Only radices 16, 8 and 2 have a prefix.
std::string radixPrefix(int radix) {
  switch (radix) {
    case 16:
      return "0x";
    case 8:
      return "0o";
    case 2:
      return "0b";
    default:
      return "";
  }
}

// The digits of |value| for the given format, with the exponent E (value = 0.digits x radix^E)
// and the exponent beyond which the exponent form is used.
struct Digits {
  std::string text;
  std::int64_t exponent = 1;
  std::int64_t maxPositional = 0;
};

Digits digitsFor(bf_t const* magnitude, int radix, std::int64_t count, bf_rnd_t rounding) {
  Digits result;
  BigFloat integer;
  bf_convert_to_radix(integer.get(), &result.exponent, magnitude, radix, count, rounding, false);
  // Setting exponent 1 for zero makes it lay out positionally, as "0" followed by zeros.
  if (bf_is_zero(integer.get())) result.exponent = 1;
  appendDigits(result.text, integer.get(), radix, count);
  return result;
}

bool readsBack(Digits const& digits, bf_t const* magnitude, int radix, bf_prec_t precision) {
  BigFloat integer;
  BigFloat scaled;
  bf_atof(integer.get(), digits.text.c_str(), nullptr, radix, BF_PREC_INF, BF_ATOF_NO_NAN_INF);
  // Scales the digits back by radix^(E - n): the digits "15" with E = 0 give 15 x 10^-2 = 0.15,
  // rounded at the given precision before the comparison.
  bf_mul_pow_radix(scaled.get(), integer.get(), radix,
                   digits.exponent - std::int64_t(digits.text.size()), precision, BF_RNDN);
  return bf_cmp(scaled.get(), magnitude) == 0;
}

Digits fractionDigits(bf_t const* magnitude, int radix, std::int64_t fractionCount,
                      bf_rnd_t rounding) {
  Digits result;
  // An upper bound of the integer-part digits; leading zeros it adds are removed below.
  std::int64_t exponent = std::max<std::int64_t>(
      1, 3 + bf_mul_log2_radix(std::int64_t{magnitude->exponent} - 1, radix, true, false));
  std::int64_t const count = exponent + fractionCount;
  BigFloat integer;
  // With the fixed-exponent flag the exponent passed in is kept, so the digits cover that many
  // integer places plus the fraction. For 3.14159 with 2 fraction digits and a bound of 3, "00314"
  // becomes "314" with E = 1, giving "3.14".
  bf_convert_to_radix(integer.get(), &exponent, magnitude, radix, count, rounding, true);
  appendDigits(result.text, integer.get(), radix, count);
  std::size_t leading = 0;
  // At least one integer digit stays, so a value below 1 keeps its leading "0".
  while (exponent > 1 && result.text[leading] == '0') {
    ++leading;
    --exponent;
  }
  result.text.erase(0, leading);
  result.exponent = exponent;
  // The fraction format never switches to the exponent form unless it is forced.
  result.maxPositional = INT64_MAX;
  return result;
}

}  // namespace

void output_digits(std::string& text, bf_t const* value, int radix, std::int64_t count,
                   std::int64_t dotPosition) {
  std::string digits;
  appendDigits(digits, value, radix, count);
  // No point is written when it would fall at or after the last digit.
  if (dotPosition < count) digits.insert(static_cast<std::size_t>(dotPosition), 1, '.');
  text += digits;
}

std::string bf_ftoa(bf_t const* value, int radix, bf_prec_t precision, bf_flags_t flags) {
  std::string text;
  if (bf_is_nan(value)) return "NaN";
  if (value->sign != 0) text += '-';
  if (bf_is_inf(value)) return text + "Inf";
  if ((flags & BF_FTOA_ADD_PREFIX) != 0) text += radixPrefix(radix);
  try {
    bf_flags_t const format = flags & BF_FTOA_FORMAT_MASK;
    auto const rounding = static_cast<bf_rnd_t>(flags & kRoundingMask);
    // The copy shares the value's limbs and changes only its own sign, so it must not be freed.
    bf_t magnitude = *value;  // shares the limbs, read only
    magnitude.sign = 0;
    bool const freeFormat = format == BF_FTOA_FORMAT_FREE || format == BF_FTOA_FORMAT_FREE_MIN;
    if (freeFormat && bf_is_zero(value)) return text + "0";
    Digits digits;
    if (format == BF_FTOA_FORMAT_FRAC) {
      digits = fractionDigits(&magnitude, radix, precision, rounding);
    } else if (freeFormat) {
      // Enough digits to tell apart values at `precision` bits, plus a margin of 2.
      std::int64_t count = 2 + bf_mul_log2_radix(precision, radix, true, false);
      if (format == BF_FTOA_FORMAT_FREE_MIN) {
        // The fewest digits that read back as the same value, by halving the interval.
        std::int64_t low = 1;
        std::int64_t high = count;
        while (low < high) {
          std::int64_t const middle = (low + high) / 2;
          if (readsBack(digitsFor(&magnitude, radix, middle, BF_RNDN), &magnitude, radix,
                        precision)) {
            high = middle;
          } else {
            low = middle + 1;
          }
        }
        count = low;
        digits = digitsFor(&magnitude, radix, count, BF_RNDN);
      } else {
        digits = digitsFor(&magnitude, radix, count, rounding);
      }
      digits.maxPositional = count + 4;
    } else {
      std::int64_t const count = std::max<std::int64_t>(precision, 1);
      digits = digitsFor(&magnitude, radix, count, rounding);
      digits.maxPositional = count;
    }
    std::string const& d = digits.text;
    auto const n = static_cast<std::int64_t>(d.size());
    std::int64_t const e = digits.exponent;
    // The exponent form is used when it is forced, when E is past maxPositional, or when E < -5.
    // In radix 10 the digits "12" with E = -6 give "1.2e-7", E - 1 because one digit stands before
    // the point.
    if ((flags & BF_FTOA_FORCE_EXP) != 0 || e > digits.maxPositional || e < -5) {
      text += d[0];
      if (n > 1) {
        text += '.';
        text.append(d, 1);
      }
      if (isPowerOfTwo(radix) && radix <= 16) {
        int const bitsPerDigit = std::countr_zero(static_cast<unsigned>(radix));
        // The exponent counts bits: hex "1" with E = 2 is 16, printed "1p4".
        fmt::format_to(std::back_inserter(text), "p{}", (e - 1) * bitsPerDigit);
      } else {
        // Above radix 10, 'e' is a digit, so '@' marks the exponent.
        fmt::format_to(std::back_inserter(text), "{}{}", radix <= 10 ? 'e' : '@', e - 1);
      }
    } else if (e <= 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-e), '0');
      text += d;
    } else if (e < n) {
      text.append(d, 0, static_cast<std::size_t>(e));
      text += '.';
      text.append(d, static_cast<std::size_t>(e));
    } else {
      // "12" with E = 4 gives "1200".
      text += d;
      text.append(static_cast<std::size_t>(e - n), '0');
    }
  } catch (std::bad_alloc const&) {
    // The text written so far stands, as with any failed allocation of the conversions.
  }
  return text;
}

// "1.500e3" becomes "1.5e3", and "2.000" becomes "2".
void stripFractionZeros(std::string& text) {
  std::size_t const point = text.find('.');
  if (point == std::string::npos) return;
  std::size_t fractionEnd = text.find_first_of("e@p", point);
  if (fractionEnd == std::string::npos) fractionEnd = text.size();
  std::size_t keep = fractionEnd;
  while (keep > point + 1 && text[keep - 1] == '0') --keep;
  if (keep == point + 1) keep = point;
  text.erase(keep, fractionEnd - keep);
}

void NumberFormatter::print(std::string& text) const {
  text.clear();
  switch (value_.type_) {
    case Number::StorageType::Long:
      fmt::format_to(std::back_inserter(text), "{}", value_.long_);
      return;
    case Number::StorageType::ULong:
      fmt::format_to(std::back_inserter(text), "{}", value_.ulong_);
      return;
    case Number::StorageType::Double:
      fmt::format_to(std::back_inserter(text), "{}", value_.double_);
      return;
    case Number::StorageType::Dynamic: {
      // A cap keeps an absurd precision from asking for billions of digits.
      std::uint64_t const digits =
          precision_ == 0 ? 1001 : std::min<std::uint64_t>(precision_, 1000000) + 1;
      // Flags 0 select the fixed-digit layout with rounding to nearest, in libbf's numbering.
      text = bf_ftoa(&value_.dynamic_->value, 10, static_cast<bf_prec_t>(digits), 0);
      stripFractionZeros(text);
      return;
    }
  }
  // Reached only when the storage type matches none of the cases.
  corvane::unreachable("unknown storage type", "src/number/src/formatter", __LINE__);
}

void NumberFormatter::printShortest(std::string& text) const {
  if (value_.type_ != Number::StorageType::Dynamic) {
    print(text);
    return;
  }
  // The fewest significant digits that round to the same big float at its own precision.
  text = bf_ftoa(&value_.dynamic_->value, 10, kNumberPrecision, BF_FTOA_FORMAT_FREE_MIN | BF_RNDN);
}

}  // namespace number
