/*
 * Checks decimal number text and converts text in any radix from 2 to 36 into a libbf big float.
 * NumberParser::parse scans the text once, records pointer ranges for the integral, fractional and
 * exponent digits, and sets an error code that throwOnError turns into an exception. The stored
 * pointers point into the caller's text, so that text must outlive the parser. atofInternal reads
 * an optional nan/inf, sign, radix prefix, digits and exponent, gathering the digits in a
 * DigitCollector. For power-of-two radices it builds the float from raw bits; for other radices it
 * builds an integer from the digit groups and scales it by a power of the radix.
 */
#include "parser.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

#include "corvane/foundation/assert.h"
#include "libbf.h"

namespace number {

namespace {

// throwOnError treats any value other than kNoError as a failure, and errorMessage needs a case
// for every other value or it ends in unreachable.
enum ParseError : std::int32_t {
  kNoError = 0,
  kEmpty = 1,
  kExpectedSignOrDigit = 2,
  kExpectedDigit = 3,
  kNoIntegralDigits = 4,
  kInvalid = 5,
  kNoFractionalDigits = 6,
  kExpectedExponentSign = 7,
  kExpectedExponentSignOrDigit = 8,
  kExpectedEnd = 9,
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns position unchanged if it already sits on a non-digit, so callers check for a digit
// before calling when an empty run is an error.
char const* skipDigits(char const* position, char const* end) {
  while (position != end && isDigit(*position)) ++position;
  return position;
}

char const* errorMessage(std::int32_t error) {
  switch (error) {
    case kEmpty:
      return "empty string";
    case kExpectedSignOrDigit:
      return "Invalid number format - expected sign or digit";
    case kExpectedDigit:
      return "Invalid number format - expected digit";
    case kNoIntegralDigits:
      return "Invalid number format - no integral digits found";
    case kInvalid:
      return "Invalid number format";
    case kNoFractionalDigits:
      return "Invalid number format - no fractional digits found";
    case kExpectedExponentSign:
      return "Invalid number format - expected exponent sign";
    case kExpectedExponentSignOrDigit:
      return "Invalid number format - expected exponent sign or digit";
    case kExpectedEnd:
      return "Invalid number format - expected end of string";
    default:
      break;
  }
  // Only reached for a code with no case above, kNoError included; throwOnError never passes that
  // one.
  corvane::unreachable("unknown number parser error", "src/number/src/parser", __LINE__);
}

// Needs NUL-terminated text; the result points at the terminator, which is left out of the parsed
// range.
char const* endOf(char const* text) {
  char const* end = text;
  while (*end != '\0') ++end;
  return end;
}

}  // namespace

NumberParser::NumberParser(char const* text) : NumberParser(text, endOf(text)) {}

// Throws std::runtime_error on malformed text, so a constructed parser always holds a successful
// parse.
NumberParser::NumberParser(char const* begin, char const* end) {
  parse(begin, end);
  throwOnError();
}

void NumberParser::parse(char const* begin, char const* end) {
  *this = NumberParser();
  if (begin == end) {
    error = kEmpty;
    return;
  }
  char const* position = begin;
  if (*position == '-' || *position == '+') {
    negative = *position == '-' ? 1 : 0;
    ++position;
    // A lone sign such as "-" has no digits at all.
    if (position == end) {
      error = kNoIntegralDigits;
      return;
    }
    if (!isDigit(*position)) {
      error = kExpectedDigit;
      return;
    }
  } else if (!isDigit(*position)) {
    error = kExpectedSignOrDigit;
    return;
  }
  integralBegin = position;
  position = skipDigits(position, end);
  integralEnd = position;
  if (position == end) return;
  if (*position == '.') {
    ++position;
    // A trailing point, as in "12.", is accepted with the fractional range left unset.
    if (position == end) return;
    if (!isDigit(*position)) {
      error = kExpectedDigit;
      return;
    }
    fractionBegin = position;
    position = skipDigits(position, end);
    fractionEnd = position;
    if (position == end) return;
    if (*position != 'e' && *position != 'E') {
      error = kExpectedExponentSign;
      return;
    }
  } else if (*position != 'e' && *position != 'E') {
    // After integral digits, anything but '.', 'e' or 'E' is rejected; for example "12x".
    error = kInvalid;
    return;
  }
  ++position;  // past the "e"
  // "1e" has a marker but no exponent.
  if (position == end) {
    error = kInvalid;
    return;
  }
  if (*position == '-' || *position == '+') {
    exponentNegative = *position == '-' ? 1 : 0;
    ++position;
    if (position == end) return;
    if (!isDigit(*position)) {
      error = kExpectedDigit;
      return;
    }
  } else if (!isDigit(*position)) {
    error = kExpectedExponentSignOrDigit;
    return;
  }
  exponentBegin = position;
  position = skipDigits(position, end);
  exponentEnd = position;
  // For "1e5x" the ranges stay filled, but the error is still set, so throwOnError rejects it.
  if (position != end) error = kExpectedEnd;
}

// Counts integral and fractional digits, leading zeros included, but not exponent digits;
// "12.345e6" gives 5.
std::uint64_t NumberParser::digitsCount() const {
  std::uint64_t count = 0;
  if (integralBegin != nullptr && integralEnd != nullptr) {
    count += static_cast<std::uint64_t>(integralEnd - integralBegin);
  }
  if (fractionBegin != nullptr && fractionEnd != nullptr) {
    count += static_cast<std::uint64_t>(fractionEnd - fractionBegin);
  }
  return count;
}

void NumberParser::throwOnError() const {
  if (error != kNoError) throw std::runtime_error(errorMessage(error));
}

// ---------------------------------------------------------------------------------------------
// Text to big float

int to_digit(int c) {
  // Letters of either case map to 10..35. Anything else gives 36, which is at least as large as
  // every radix up to 36, so callers stop at digit >= radix.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return 36;
}

int bf_tolower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Only the text side is lowercased, so prefix must be lowercase. On a mismatch *next is left
// untouched, and a text shorter than prefix fails at its NUL.
bool strcasestart(char const* text, char const* prefix, char const** next) {
  char const* position = text;
  for (; *prefix != '\0'; ++prefix, ++position) {
    if (bf_tolower(static_cast<unsigned char>(*position)) != *prefix) return false;
  }
  if (next != nullptr) *next = position;
  return true;
}

namespace {

// Zero also passes, but every caller gets radix only after 0 has been turned into 10.
bool isPowerOfTwo(int radix) { return (radix & (radix - 1)) == 0; }

// The digits of a number text, gathered as the text is read.
class DigitCollector {
 public:
  // A power-of-two radix stores each digit as raw bits (radix 16 gives 4). Other radices pack
  // digitsPerLimb digits into each limb, using a table whose index starts at radix 2.
  explicit DigitCollector(int radix) : radix_(radix) {
    if (isPowerOfTwo(radix_)) {
      bitsPerDigit_ = __builtin_ctz(static_cast<unsigned>(radix_));
    } else {
      digitsPerLimb_ = digits_per_limb_table[radix_ - 2];
    }
  }

  void add(int digit) {
    if (bitsPerDigit_ != 0) {
      // Bits go in most significant first, so the hex digit A adds 1, 0, 1, 0.
      for (int bit = bitsPerDigit_ - 1; bit >= 0; --bit) addBit((digit >> bit) & 1);
      return;
    }
    // Horner step: the group grows as group*radix + digit until it holds digitsPerLimb digits.
    group_ = group_ * static_cast<limb_t>(radix_) + static_cast<limb_t>(digit);
    if (++groupDigits_ == digitsPerLimb_) flushGroup();
  }

  // Completes the last group as if zeros followed, so every limb holds a full group. Answers the
  // limbs least significant first.
  LimbVector finishGroups() {
    // With groups of d digits, "125" becomes 125 followed by d-3 zeros. The caller makes up for
    // this by subtracting limbs.size()*digitsPerLimb from the exponent.
    if (groupDigits_ != 0) {
      while (groupDigits_ < digitsPerLimb_) {
        group_ *= static_cast<limb_t>(radix_);
        ++groupDigits_;
      }
      flushGroup();
    }
    return LimbVector(limbs_.rbegin(), limbs_.rend());
  }

  // The bits read as a binary fraction 0.b1b2..., least significant limb first.
  LimbVector finishBits() { return LimbVector(limbs_.rbegin(), limbs_.rend()); }

  int digitsPerLimb() const { return digitsPerLimb_; }

 private:
  void flushGroup() {
    limbs_.push_back(group_);
    group_ = 0;
    groupDigits_ = 0;
  }

  void addBit(int bit) {
    // A new zeroed limb starts at each kLimbBits boundary. Bits fill each limb from the top, so
    // the first bit read is the highest bit of the first limb.
    if (bitCount_ % kLimbBits == 0) limbs_.push_back(0);
    if (bit != 0) limbs_.back() |= limb_t{1} << (kLimbBits - 1 - bitCount_ % kLimbBits);
    ++bitCount_;
  }

  int radix_;
  int bitsPerDigit_ = 0;
  int digitsPerLimb_ = 0;
  limb_t group_ = 0;
  int groupDigits_ = 0;
  std::int64_t bitCount_ = 0;
  LimbVector limbs_;  // most significant first while reading
};

// Returns libbf status flags. Every return goes through finish, so *next always ends at the first
// character not consumed.
int atofInternal(bf_t* result, std::int64_t* exponentOut, char const* text, char const** next,
                 int radix, bf_prec_t precision, bf_flags_t flags) {
  char const* position = text;
  auto finish = [&](int status) {
    if (next != nullptr) *next = position;
    return status;
  };
  // In radices above 16 the letters of "nan" and "inf" can be digits, so those names are only
  // recognized up to radix 16 (or when the radix is picked automatically).
  bool const specialsAllowed = (flags & BF_ATOF_NO_NAN_INF) == 0 && radix <= 16;
  if (specialsAllowed && strcasestart(position, "nan", &position)) {
    bf_set_nan(result);
    return finish(0);
  }
  int sign = 0;
  if (*position == '+' || *position == '-') {
    sign = *position == '-' ? 1 : 0;
    ++position;
  }
  if (specialsAllowed && strcasestart(position, "inf", &position)) {
    bf_set_inf(result, sign);
    return finish(0);
  }
  // A 0x, 0o or 0b prefix sets the radix, and 0x is also allowed when radix 16 is given outright.
  // A prefix with no valid digit after it, as in "0xg", gives NaN and leaves next just past the
  // prefix.
  if (*position == '0') {
    int const marker = bf_tolower(static_cast<unsigned char>(position[1]));
    int prefixRadix = 0;
    if (marker == 'x' && (radix == 0 || radix == 16) && (flags & BF_ATOF_NO_HEX) == 0) {
      prefixRadix = 16;
    } else if (marker == 'o' && radix == 0 && (flags & BF_ATOF_BIN_OCT) != 0) {
      prefixRadix = 8;
    } else if (marker == 'b' && radix == 0 && (flags & BF_ATOF_BIN_OCT) != 0) {
      prefixRadix = 2;
    }
    if (prefixRadix != 0) {
      position += 2;
      radix = prefixRadix;
      if (to_digit(static_cast<unsigned char>(*position)) >= radix) {
        bf_set_nan(result);
        return finish(0);
      }
    }
  }
  if (radix == 0) radix = 10;
  bool anyDigit = false;
  // Leading zeros are skipped so they don't count in digitsBeforePoint; anyDigit remembers that
  // "0" or "00" is still a number.
  while (*position == '0') {
    ++position;
    anyDigit = true;
  }
  DigitCollector collector(radix);
  std::int64_t digitsBeforePoint = 0;
  bool havePoint = false;
  bool anyNonZero = false;
  for (;;) {
    char const c = *position;
    if (c == '.') {
      if (havePoint) break;
      // A point is only consumed when a digit came before it or a digit follows it. "." or ".e5"
      // stops here and ends as NaN.
      if (!anyDigit && to_digit(static_cast<unsigned char>(position[1])) >= radix) break;
      havePoint = true;
      ++position;
      continue;
    }
    int const digit = to_digit(static_cast<unsigned char>(c));
    if (digit >= radix) break;
    anyDigit = true;
    anyNonZero = anyNonZero || digit != 0;
    if (!havePoint) ++digitsBeforePoint;
    collector.add(digit);
    ++position;
  }
  if (!anyDigit) {
    bf_set_nan(result);
    return finish(0);
  }
  // Exponent.
  std::int64_t exponent = 0;
  bool binaryExponent = false;
  char const marker = static_cast<char>(bf_tolower(static_cast<unsigned char>(*position)));
  // In radices above 14 'e' is a digit, so other radices use '@'. 'p' takes an exponent counted in
  // bits rather than digits.
  bool const hasMarker = (radix == 10 && marker == 'e') || (radix != 10 && *position == '@') ||
                         (isPowerOfTwo(radix) && marker == 'p');
  if (hasMarker) {
    binaryExponent = marker == 'p';
    ++position;
    bool negativeExponent = false;
    if (*position == '+' || *position == '-') {
      negativeExponent = *position == '-';
      ++position;
    }
    bool overflow = false;
    while (*position >= '0' && *position <= '9') {
      // Once the value passes this bound, accumulation stops but the remaining digits are still
      // consumed. The exponent therefore stays below 2^31 and next lands after the whole exponent.
      if (exponent > 214748363) overflow = true;
      if (!overflow) exponent = exponent * 10 + (*position - '0');
      ++position;
    }
    if (overflow) {
      // A zero mantissa stays zero however large its exponent is.
      if (!anyNonZero) {
        bf_set_zero(result, sign);
        return finish(0);
      }
      if (negativeExponent) {
        bf_set_zero(result, sign);
        return finish(kStatusUnderflow | kStatusInexact);
      }
      bf_set_inf(result, sign);
      return finish(kStatusOverflow | kStatusInexact);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (!anyNonZero) {
    bf_set_zero(result, sign);
    return finish(0);
  }
  try {
    if (isPowerOfTwo(radix)) {
      int const bitsPerDigit = __builtin_ctz(static_cast<unsigned>(radix));
      LimbVector const bits = collector.finishBits();
      std::int64_t const scale = binaryExponent ? 1 : bitsPerDigit;
      // For "1A.8p3" in radix 16, digitsBeforePoint is 2, so pointExponent is 2*4 + 3*1 = 11. That
      // puts the binary point 11 bits into the fraction 0.000110101000..., giving 0x1A.8 times 2^3
      // = 212.
      std::int64_t const pointExponent = digitsBeforePoint * bitsPerDigit + exponent * scale;
      std::int64_t const totalBits = std::int64_t(bits.size()) * kLimbBits;
      int const status =
          bf_set_from_limbs(result, bits.data(), static_cast<std::uint32_t>(bits.size()),
                            pointExponent - totalBits, sign, precision, flags);
      return finish(status);
    }
    LimbVector const limbs = collector.finishGroups();
    // For "12.5" in radix 10 with d digits per limb, the single limb holds 125 followed by d-3
    // zeros. e = 2 - d, so the value is 125·10^(d-3)·10^(2-d) = 12.5.
    std::int64_t const e =
        digitsBeforePoint - std::int64_t(limbs.size()) * collector.digitsPerLimb() + exponent;
    BigFloat integer;
    int status = bf_integer_from_radix(integer.get(), limbs.data(),
                                       static_cast<std::uint32_t>(limbs.size()), radix);
    if ((status & kStatusMemError) != 0) {
      bf_set_nan(result);
      return finish(kStatusMemError);
    }
    // Digits are gathered without a sign, so the sign is put on the integer after conversion.
    integer.get()->sign = sign;
    // With BF_ATOF_EXPONENT and a destination for the exponent, the unscaled integer and its power
    // of the radix are handed back separately. bf_atof passes null here, so its result is always
    // scaled.
    if ((flags & BF_ATOF_EXPONENT) != 0 && exponentOut != nullptr) {
      bf_move(result, integer.get());
      *exponentOut = e;
      return finish(0);
    }
    status = bf_mul_pow_radix(result, integer.get(), radix, e, precision, flags);
    return finish(status);
  } catch (std::bad_alloc const&) {
    bf_set_nan(result);
    return finish(kStatusMemError);
  }
}

}  // namespace

int bf_atof_internal(bf_t* result, std::int64_t* exponent, char const* text, char const** next,
                     int radix, bf_prec_t precision, bf_flags_t flags) {
  return atofInternal(result, exponent, text, next, radix, precision, flags);
}

int bf_atof(bf_t* result, char const* text, char const** next, int radix, bf_prec_t precision,
            bf_flags_t flags) {
  return atofInternal(result, nullptr, text, next, radix, precision, flags);
}

}  // namespace number
