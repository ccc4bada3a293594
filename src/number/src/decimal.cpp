#include "corvane/number/decimal.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "corvane/foundation/assert.h"
#include "dynamic_storage.h"
#include "libbf.h"

namespace number {
namespace {

constexpr char const* kSource = "src/number/src/decimal";
// The reader takes an integer text of up to this many digits for a Long or ULong where one holds
// it, and any text of more for a big float.
constexpr std::size_t kMachineDigits = 20;
// Decimal digits that one 64-bit step of building an integer takes.
constexpr std::size_t kChunkDigits = 18;
constexpr long kUnlimited = std::numeric_limits<long>::max();

// The exponent of a number text ("e+300", "E-4"), from past its letter.
long readExponent(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long exponent = 0;
  std::from_chars(text.data(), text.data() + text.size(), exponent);
  return exponent;
}

// Divides the positive integer `digits` by `factor`, 2 or 5 (so that its last digit tells whether
// it divides), as often as it divides, at most `limit` times; answers how often that was.
long divideOut(std::string& digits, unsigned factor, long limit) {
  long count = 0;
  std::string quotient;
  while (count < limit && static_cast<unsigned>(digits.back() - '0') % factor == 0) {
    quotient.clear();
    unsigned remainder = 0;
    for (char const digit : digits) {
      unsigned const current = remainder * 10 + static_cast<unsigned>(digit - '0');
      if (!quotient.empty() || current >= factor) {
        quotient += static_cast<char>('0' + current / factor);
      }
      remainder = current % factor;
    }
    digits.swap(quotient);
    ++count;
  }
  return count;
}

// The integer `digits` write, held exactly whatever its length.
void setInteger(bf_t* target, std::string_view digits) {
  bf_set_ui(target, 0);
  for (std::size_t start = 0; start < digits.size(); start += kChunkDigits) {
    std::string_view const chunk = digits.substr(start, kChunkDigits);
    std::int64_t value = 0;
    std::from_chars(chunk.data(), chunk.data() + chunk.size(), value);
    std::int64_t scale = 1;
    for (std::size_t i = 0; i < chunk.size(); ++i) scale *= 10;
    bf_mul_si(target, target, scale, BF_PREC_INF, 0);
    bf_add_si(target, target, value, BF_PREC_INF, 0);
  }
}

// Whether the integer `divisor` divides the integer `digits`.
bool dividesInteger(std::string_view divisor, std::string_view digits) {
  if (divisor == "1") return true;
  BigFloat value;
  BigFloat by;
  setInteger(value.get(), digits);
  setInteger(by.get(), divisor);
  return isBigMultiple(value.get(), by.get());
}

// -1, 0 or 1.
int signOf(Decimal const& decimal) {
  if (decimal.digits.empty()) return 0;
  return decimal.negative ? -1 : 1;
}

// The exponent of the leading digit of a non-zero decimal.
long leadingExponent(Decimal const& decimal) {
  return decimal.exponent + static_cast<long>(decimal.digits.size()) - 1;
}

}  // namespace

std::strong_ordering operator<=>(Decimal const& left, Decimal const& right) {
  int const sign = signOf(left);
  if (sign != signOf(right) || sign == 0) return sign <=> signOf(right);
  // Of two magnitudes with one leading exponent, the digits (without trailing zeros) order as
  // text does.
  std::strong_ordering magnitude = leadingExponent(left) <=> leadingExponent(right);
  if (magnitude == 0) magnitude = left.digits.compare(right.digits) <=> 0;
  return sign > 0 ? magnitude : 0 <=> magnitude;
}

std::optional<Decimal> decimalOf(Number const& value) {
  if (value.isNaN() || value.isInfinity()) return std::nullopt;
  std::string const text = value.shortestString();
  std::size_t const exponentAt = std::min(text.find_first_of("eE"), text.size());
  Decimal decimal;
  long fractionDigits = 0;
  bool inFraction = false;
  for (std::size_t i = 0; i < exponentAt; ++i) {
    char const c = text[i];
    if (c == '-') {
      decimal.negative = true;
    } else if (c == '.') {
      inFraction = true;
    } else {
      fractionDigits += inFraction ? 1 : 0;
      if (c != '0' || !decimal.digits.empty()) decimal.digits += c;
    }
  }
  std::size_t const last = decimal.digits.find_last_not_of('0');
  if (last == std::string::npos) return Decimal{};
  long const trailingZeros = static_cast<long>(decimal.digits.size() - 1 - last);
  decimal.digits.resize(last + 1);
  long const exponent =
      exponentAt < text.size() ? readExponent(std::string_view(text).substr(exponentAt + 1)) : 0;
  decimal.exponent = exponent - fractionDigits + trailingZeros;
  return decimal;
}

Number bigFloatOf(Decimal const& decimal) {
  if (decimal.digits.empty()) return Number(0L).toBigFloat();
  std::string text = decimal.negative ? "-" : "";
  text += decimal.digits;
  // Zeros up to the digits the reader takes for a big float whatever the value.
  std::size_t const padding =
      decimal.digits.size() > kMachineDigits ? 0 : kMachineDigits + 1 - decimal.digits.size();
  text.append(padding, '0');
  text += 'e';
  text += std::to_string(decimal.exponent - static_cast<long>(padding));
  return Number(text);
}

std::optional<Number> numberOf(Decimal const& decimal) {
  if (decimal.digits.empty()) return Number(0L);
  std::string const sign = decimal.negative ? "-" : "";
  if (decimal.exponent >= 0 &&
      decimal.digits.size() + static_cast<std::size_t>(decimal.exponent) <= kMachineDigits) {
    Number const integer(sign + decimal.digits +
                         std::string(static_cast<std::size_t>(decimal.exponent), '0'));
    if (integer.storageType() != Number::StorageType::Dynamic) return integer;
  }
  Number const machine(sign + decimal.digits + 'e' + std::to_string(decimal.exponent));
  if (machine.storageType() == Number::StorageType::Double && decimalOf(machine) == decimal) {
    return machine;
  }
  Number big = bigFloatOf(decimal);
  if (decimalOf(big) == decimal) return big;
  return std::nullopt;
}

bool isExactMultiple(Number const& value, Number const& divisor) {
  std::optional<Decimal> const dividend = decimalOf(value);
  std::optional<Decimal> const by = decimalOf(divisor);
  if (!dividend || !by || by->digits.empty()) return false;
  if (dividend->digits.empty()) return true;
  // With the digits A = 2^i 5^j A' and B = 2^k 5^l B' (A' and B' prime to 10), the quotient
  // A 10^a / (B 10^b) is 2^(i+a-b-k) 5^(j+a-b-l) A' / B': whole when neither power is left
  // negative and B' divides A'.
  long const shift = dividend->exponent - by->exponent;
  std::string rest = by->digits;
  long const twosNeeded = divideOut(rest, 2, kUnlimited) - shift;
  long const fivesNeeded = divideOut(rest, 5, kUnlimited) - shift;
  std::string digits = dividend->digits;
  if (twosNeeded > 0 && divideOut(digits, 2, twosNeeded) < twosNeeded) return false;
  if (fivesNeeded > 0 && divideOut(digits, 5, fivesNeeded) < fivesNeeded) return false;
  return dividesInteger(rest, digits);
}

Decimal leastWholeMultiple(Number const& step) {
  std::optional<Decimal> decimal = decimalOf(step);
  if (!decimal || decimal->digits.empty() || decimal->negative) {
    corvane::precondition_failed("step is finite and positive", nullptr, kSource, __LINE__);
  }
  if (decimal->exponent >= 0) return *decimal;
  // step = D / 10^n, and k step is whole exactly when 10^n / gcd(D, 10^n) divides k: the least
  // whole multiple is D / gcd(D, 10^n), D without the factors two and five that 10^n cancels.
  long const scale = -decimal->exponent;
  divideOut(decimal->digits, 2, scale);
  divideOut(decimal->digits, 5, scale);
  decimal->exponent = 0;
  return *decimal;
}

}  // namespace number
