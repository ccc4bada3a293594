/*
 * Implements the big-float payload of a Dynamic number on top of libbf. A static count of live
 * payloads makes the first constructor install the allocator and start the shared context, and the
 * last destructor end it. Arithmetic and comparisons with a machine operand first build that
 * operand exactly in a temporary, then do one operation rounded at kNumberPrecision. The integer
 * tests and the remainder write each finite value as an odd integer times a power of two and
 * reduce with integerModulo, whose quotient and product are exact.
 */
#include "dynamic_storage.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "formatter.h"

namespace number {

// Zero while no payload exists; the constructor tests its old value and the destructor its new
// one.
std::uint64_t Number::DynamicStorage::refCount_ = 0;

// A size of 0 frees and answers null explicitly, because the C library's realloc with size 0 may
// answer either null or a pointer that still has to be freed.
void* my_bf_realloc(void* pointer, unsigned long size) {
  if (size == 0) {
    std::free(pointer);
    return nullptr;
  }
  return std::realloc(pointer, size);
}

Number::DynamicStorage::DynamicStorage() {
  // The post-increment tests the count from before this payload, so only the first live payload
  // installs the allocator and starts the context, and both happen before this payload's bf_init.
  if (refCount_++ == 0) {
    bf_set_default_realloc_func(my_bf_realloc);
    bf_init_global_context();
  }
  bf_init(&value);
}

Number::DynamicStorage::~DynamicStorage() {
  bf_delete(&value);
  // The context ends only after the last live payload has deleted its own value.
  if (--refCount_ == 0) bf_end_global_context();
}

void Number::DynamicStorage::assign(DynamicStorage const& other) {
  // Skips copying a value onto itself.
  if (this != &other) bf_set(&value, &other.value);
}

int Number::DynamicStorage::assign(char const* text) {
  return bf_atof(&value, text, nullptr, 10, kNumberPrecision, kNumberFlags);
}

// The text need not end in a null, so it is copied into a terminated string first.
int Number::DynamicStorage::assign(char const* text, unsigned long length) {
  std::string const terminated(text, length);
  return assign(terminated.c_str());
}

void setExact(bf_t* target, long value) { bf_set_si(target, value); }
void setExact(bf_t* target, unsigned long value) { bf_set_ui(target, value); }
void setExact(bf_t* target, double value) { bf_set_float64(target, value); }

namespace {

using Operation = int (*)(bf_t*, bf_t const*, bf_t const*, bf_prec_t, bf_flags_t);

// The operand is made exact first, so the result is rounded once: add(0.1) adds the exact binary
// value of the double 0.1, not the decimal one tenth.
template <typename T>
void apply(bf_t* value, Operation operation, T operand) {
  BigFloat exact;
  setExact(exact.get(), operand);
  // Status bits are not reported: a result that ran out of memory is NaN.
  operation(value, value, exact.get(), kNumberPrecision, kNumberFlags);
}

// No rounding happens on either side, so a long or unsigned long beyond 53 bits compares exactly.
template <typename T>
int compareWith(bf_t const* value, T operand) {
  BigFloat exact;
  setExact(exact.get(), operand);
  return bf_cmp(value, exact.get());
}

constexpr std::uint64_t kHashSeed = 0x9e3779b9;

// The running hash feeds back through its shifts, so the same parts in another order give another
// hash.
void hashStep(std::uint64_t& hash, std::uint64_t part) {
  hash ^= part + kHashSeed + (hash << 6) + (hash >> 2);
}

}  // namespace

void Number::DynamicStorage::add(DynamicStorage const& operand) {
  bf_add(&value, &value, &operand.value, kNumberPrecision, kNumberFlags);
}
void Number::DynamicStorage::add(long operand) { apply(&value, bf_add, operand); }
void Number::DynamicStorage::add(unsigned long operand) { apply(&value, bf_add, operand); }
void Number::DynamicStorage::add(double operand) { apply(&value, bf_add, operand); }
void Number::DynamicStorage::sub(DynamicStorage const& operand) {
  bf_sub(&value, &value, &operand.value, kNumberPrecision, kNumberFlags);
}
void Number::DynamicStorage::sub(long operand) { apply(&value, bf_sub, operand); }
void Number::DynamicStorage::sub(unsigned long operand) { apply(&value, bf_sub, operand); }
void Number::DynamicStorage::sub(double operand) { apply(&value, bf_sub, operand); }
void Number::DynamicStorage::mul(DynamicStorage const& operand) {
  bf_mul(&value, &value, &operand.value, kNumberPrecision, kNumberFlags);
}
void Number::DynamicStorage::mul(long operand) { apply(&value, bf_mul, operand); }
void Number::DynamicStorage::mul(unsigned long operand) { apply(&value, bf_mul, operand); }
void Number::DynamicStorage::mul(double operand) { apply(&value, bf_mul, operand); }
void Number::DynamicStorage::div(DynamicStorage const& operand) {
  bf_div(&value, &value, &operand.value, kNumberPrecision, kNumberFlags);
}
void Number::DynamicStorage::div(long operand) { apply(&value, bf_div, operand); }
void Number::DynamicStorage::div(unsigned long operand) { apply(&value, bf_div, operand); }
void Number::DynamicStorage::div(double operand) { apply(&value, bf_div, operand); }

int Number::DynamicStorage::compare(DynamicStorage const& operand) const {
  return bf_cmp(&value, &operand.value);
}
int Number::DynamicStorage::compare(long operand) const { return compareWith(&value, operand); }
int Number::DynamicStorage::compare(unsigned long operand) const {
  return compareWith(&value, operand);
}
int Number::DynamicStorage::compare(double operand) const { return compareWith(&value, operand); }

std::uint64_t Number::DynamicStorage::hash() const {
  std::uint64_t hash = 0;
  hashStep(hash, static_cast<std::uint64_t>(static_cast<std::int64_t>(value.sign)));
  hashStep(hash, static_cast<std::uint64_t>(static_cast<std::int64_t>(value.exponent)));
  hashStep(hash, static_cast<std::uint64_t>(
                     static_cast<std::int64_t>(static_cast<std::int32_t>(value.limb_count))));
  // All limbs are mixed in, so the cost of a hash grows with the limb count.
  for (std::uint32_t i = 0; i < value.limb_count; ++i) hashStep(hash, value.limbs[i]);
  return hash;
}

std::string Number::DynamicStorage::dump() const {
  // Keeps only the significant digits of at most 500, cut toward zero: a text such as "-0.012300"
  // loses its sign and point ("0012300"), then its leading and trailing zeros ("123"), and is
  // printed as "1 2 3".
  std::string digits = bf_ftoa(&value, 10, 500, BF_RNDZ);
  if (auto const minus = digits.find('-'); minus != std::string::npos) digits.erase(minus, 1);
  if (auto const point = digits.find('.'); point != std::string::npos) digits.erase(point, 1);
  std::size_t const first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    digits.clear();
  } else {
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
  }
  std::string spaced;
  for (char const c : digits) {
    if (!spaced.empty()) spaced += ' ';
    spaced += c;
  }
  return "Storage type: Dynamic\nSign: " + std::to_string(value.sign) +
         "\nExponent: " + std::to_string(value.exponent) +
         "\nMax digits count: " + std::to_string(value.limb_count) + "\nDigits: " + spaced;
}

bool isBigInteger(bf_t const* value) {
  if (bf_is_zero(value)) return true;
  if (!bf_is_finite(value)) return false;
  // The weight of the lowest set bit is at least 2^0 exactly when no bit lies in the fraction.
  return bf_get_exp_min(value) >= 0;
}

namespace {

// The odd integer of a finite non-zero value's mantissa, and the weight of its lowest bit.
std::int64_t makeOddInteger(bf_t* target, bf_t const* value) {
  bf_set(target, value);
  target->sign = 0;
  std::int64_t const lowest = bf_get_exp_min(value);
  // Moving the exponent down by the lowest weight puts the last mantissa bit at 2^0: 12 = 0.11b x
  // 2^4 with lowest weight 2 becomes 0.11b x 2^2 = 3, answering 2.
  target->exponent = static_cast<std::int32_t>(std::int64_t{value->exponent} - lowest);
  return lowest;
}

// With the mantissa in [1/2, 1), a positive integer's exponent is its bit count: 3 = 0.11b x 2^2
// has 2.
std::int64_t bitLength(bf_t const* integer) { return integer->exponent; }

// x mod m for non-negative integers, exactly.
void integerModulo(bf_t* result, bf_t const* x, bf_t const* m) {
  if (bf_cmpu(x, m) < 0) {
    bf_set(result, x);
    return;
  }
  BigFloat quotient;
  // Enough bits for the whole integer part of x / m plus a margin: x = 13 (4 bits), m = 3 (2 bits)
  // gives 4 bits, so the quotient is 4 and the remainder is 13 - 12 = 1.
  auto const bits =
      static_cast<bf_prec_t>(std::max<std::int64_t>(bitLength(x) - bitLength(m) + 2, 2));
  bf_div(quotient.get(), x, m, bits, BF_RNDZ);
  bf_rint(quotient.get(), BF_RNDZ);
  BigFloat product;
  bf_mul(product.get(), quotient.get(), m, BF_PREC_INF, 0);
  bf_sub(result, x, product.get(), BF_PREC_INF, 0);
}

}  // namespace

bool isBigMultiple(bf_t const* a, bf_t const* b) {
  if (!bf_is_finite(a) || !bf_is_finite(b) || bf_is_zero(b)) return false;
  if (bf_is_zero(a)) return true;
  // a = A 2^i and b = B 2^j with A and B odd: a / b is an integer exactly when B divides A and
  // i >= j, since an odd quotient gains no factor of two.
  BigFloat oddA;
  BigFloat oddB;
  std::int64_t const lowA = makeOddInteger(oddA.get(), a);
  std::int64_t const lowB = makeOddInteger(oddB.get(), b);
  // With i < j the quotient keeps a factor 2^(i-j), so it is no integer: 6 = 3 x 2^1 over 4 = 1 x
  // 2^2 gives false.
  if (lowA < lowB) return false;
  BigFloat remainder;
  integerModulo(remainder.get(), oddA.get(), oddB.get());
  return bf_is_zero(remainder.get());
}

void bigRemainder(bf_t* result, bf_t const* a, bf_t const* b) {
  // An infinite or NaN dividend or a NaN or zero divisor gives NaN; an infinite divisor or zero
  // dividend gives the dividend back, keeping a signed zero.
  if (!bf_is_finite(a) || bf_is_nan(b) || bf_is_zero(b)) {
    bf_set_nan(result);
    return;
  }
  if (bf_is_inf(b) || bf_is_zero(a)) {
    bf_set(result, a);
    return;
  }
  // With w the lower of the two lowest-bit weights, a = X 2^w and b = M 2^w for integers X and M;
  // the remainder is (X mod M) 2^w. X's extra factor 2^s is folded in by steps, so that a huge gap
  // between the exponents never builds a huge integer.
  BigFloat oddA;
  BigFloat m;
  std::int64_t const lowA = makeOddInteger(oddA.get(), a);
  std::int64_t const lowB = makeOddInteger(m.get(), b);
  std::int64_t const w = std::min(lowA, lowB);
  // Raises M to the common weight 2^w.
  bf_mul_2exp(m.get(), lowB - w, BF_PREC_INF, 0);
  BigFloat remainder;
  integerModulo(remainder.get(), oddA.get(), m.get());
  std::int64_t shift = lowA - w;
  // Each step adds at most 4096 bits before reducing below M again: a = 2^100000, b = 3 takes 25
  // steps. A zero remainder stays zero, so the loop stops early.
  while (shift > 0 && !bf_is_zero(remainder.get())) {
    std::int64_t const step = std::min<std::int64_t>(shift, 4096);
    bf_mul_2exp(remainder.get(), step, BF_PREC_INF, 0);
    BigFloat reduced;
    integerModulo(reduced.get(), remainder.get(), m.get());
    bf_move(remainder.get(), reduced.get());
    shift -= step;
  }
  bf_mul_2exp(remainder.get(), w, BF_PREC_INF, 0);
  if (bf_is_zero(remainder.get())) {
    // A zero remainder still takes the dividend's sign: -6 over 3 gives -0.
    bf_set_zero(result, a->sign);
    return;
  }
  remainder.get()->sign = a->sign;
  // The exact remainder is rounded only here, to the number precision.
  bf_round(remainder.get(), kNumberPrecision, kNumberFlags);
  bf_move(result, remainder.get());
}

}  // namespace number
