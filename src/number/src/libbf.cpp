#include "libbf.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace number {

namespace {

// Default hook: a zero size frees the block and returns null rather than calling std::realloc with
// zero, whose result is implementation-defined; bf_resize accepts that null because the new count
// is 0.
void* defaultRealloc(void* pointer, unsigned long size) {
  if (size == 0) {
    std::free(pointer);
    return nullptr;
  }
  return std::realloc(pointer, size);
}

// The hook through which every limb allocation in this file goes; bf_set_default_realloc_func
// replaces it.
bf_realloc_func_t bf_default_realloc_func = defaultRealloc;

struct ExponentRange {
  std::int64_t min;
  std::int64_t max;
};

// Reads the 6-bit exponent-width field of the flags. A value of 63 selects 30 exponent bits, and
// any other value v selects 29 - min(v, 28) bits. The range is then [3 - 2^(bits-1), 2^(bits-1)].
// For example, a field of 18 gives 11 bits, max 1024 and min -1021, which is the range of a double
// written as 0.M x 2^e.
ExponentRange exponentRange(bf_flags_t flags) {
  bf_flags_t const field = (flags >> kExpBitsShift) & 0x3f;
  int const bits = field == 63 ? 30 : 29 - static_cast<int>(std::min<bf_flags_t>(field, 28));
  std::int64_t const max = std::int64_t{1} << (bits - 1);
  return {3 - max, max};
}

// The bit at an index counted from the least significant bit of the array; 0 outside it.
int bitAt(limb_t const* limbs, std::uint32_t count, std::int64_t index) {
  if (index < 0 || index >= std::int64_t{count} * kLimbBits) return 0;
  return static_cast<int>((limbs[index / kLimbBits] >> (index % kLimbBits)) & 1);
}

// Whether any bit below the index is set.
bool anyBitBelow(limb_t const* limbs, std::uint32_t count, std::int64_t index) {
  if (index <= 0) return false;
  std::int64_t const total = std::int64_t{count} * kLimbBits;
  // Clamping to the array length makes every stored bit count once the index passes the top.
  if (index > total) index = total;
  std::int64_t const whole = index / kLimbBits;
  for (std::int64_t i = 0; i < whole; ++i) {
    if (limbs[i] != 0) return true;
  }
  // The low `rest` bits of limb `whole` lie below the index. When rest is 0, that limb lies wholly
  // at or above the index and is not read; it may be one past the end.
  int const rest = static_cast<int>(index % kLimbBits);
  return rest != 0 && (limbs[whole] & ((limb_t{1} << rest) - 1)) != 0;
}

// Frees the limbs and makes the value a special one.
void setSpecial(bf_t* value, std::int32_t exponent, int sign) {
  // Special values keep no limbs; the reserved exponent alone tells zero, infinity and NaN apart.
  bf_resize(value, 0);
  value->exponent = exponent;
  value->sign = sign;
}

// An allocation failure leaves the value NaN, so a half-built mantissa is not read as a number.
int memoryError(bf_t* value) {
  bf_set_nan(value);
  return kStatusMemError;
}

// The value an overflow gives: infinity, or the largest finite value in the modes that round toward
// zero for this sign.
int setOverflow(bf_t* value, int sign, bf_prec_t precision, bf_flags_t flags) {
  bf_rnd_t const rounding = static_cast<bf_rnd_t>(flags & kRoundingMask);
  // The largest finite value is chosen by the modes that round toward zero for this sign: RNDZ and
  // RNDF for either sign, RNDD only for positive values and RNDU only for negative ones. Infinite
  // precision has no largest value, so it goes to infinity.
  bool const largest = precision != BF_PREC_INF &&
                       (rounding == BF_RNDZ || rounding == BF_RNDF ||
                        (rounding == BF_RNDD && sign == 0) || (rounding == BF_RNDU && sign == 1));
  if (!largest) {
    setSpecial(value, kExpInf, sign);
    return kStatusOverflow | kStatusInexact;
  }
  // Example: precision 40 gives count 2 and unused 24, so after the fill only the top 8 bits of
  // limbs[0] stay set, which makes 40 ones in all.
  std::uint32_t const count = (precision + kLimbBits - 1) / kLimbBits;
  if (bf_resize(value, count) != 0) return memoryError(value);
  std::fill(value->limbs, value->limbs + count, ~limb_t{0});
  int const unused = static_cast<int>(count * kLimbBits - precision);
  value->limbs[0] &= ~limb_t{0} << unused;
  value->sign = sign;
  // With the exponent at the top of the range, the value is (1 - 2^-precision) x 2^max.
  value->exponent = static_cast<std::int32_t>(exponentRange(flags).max);
  return kStatusOverflow | kStatusInexact;
}

// Drops zero limbs at the low end.
void trimLowLimbs(bf_t* value) {
  // Low zero limbs add nothing to the value, because the exponent is tied to the top limb;
  // removing them keeps the canonical short form.
  std::uint32_t low = 0;
  while (low < value->limb_count && value->limbs[low] == 0) ++low;
  if (low == 0) return;
  std::memmove(value->limbs, value->limbs + low, (value->limb_count - low) * sizeof(limb_t));
  bf_resize(value, value->limb_count - low);  // shrinking cannot fail in a way that matters
}

// Rounds a normalised finite non-zero mantissa whose true exponent is `exponent` (kept in 64 bits
// so that intermediate exponents never wrap).
int roundNormalised(bf_t* value, std::int64_t exponent, bf_prec_t precision, bf_flags_t flags) {
  bf_rnd_t const rounding = static_cast<bf_rnd_t>(flags & kRoundingMask);
  // A mode field of 7 matches no case of the switch below, and it stops the process instead of
  // returning an unrounded value.
  if (rounding == 7) std::abort();
  ExponentRange const range = exponentRange(flags);
  bool const infinite = precision == BF_PREC_INF;
  // p is the number of mantissa bits to keep. With BF_FLAG_RADPNT_PREC, precision counts bits
  // after the binary point, so p = exponent + precision; bf_rint passes 0 to keep only the integer
  // bits. With subnormals allowed, each step of the exponent below range.min removes one bit:
  // precision 53, min -1021 and exponent -1030 give p = 44.
  std::int64_t p = precision;
  if (!infinite) {
    if ((flags & BF_FLAG_RADPNT_PREC) != 0) {
      p = exponent + precision;
    } else if ((flags & BF_FLAG_SUBNORMAL) != 0 && exponent < range.min) {
      p = std::int64_t{precision} - (range.min - exponent);
    }
  }
  std::uint32_t const count = value->limb_count;
  std::int64_t const totalBits = std::int64_t{count} * kLimbBits;
  bool inexact = false;
  // Nothing is dropped at infinite precision or when the mantissa already has at most p bits; only
  // the range checks below apply then.
  if (!infinite && p < totalBits) {
    // Bits are numbered from the least significant bit of the array. Example: two limbs (64 bits)
    // with p = 53 keep bits 11 to 63, so bit 10 is the rounding bit and bits 0 to 9 form the
    // sticky part bit0.
    std::int64_t const firstDropped = totalBits - 1 - p;  // index of bit1
    int const bit1 = bitAt(value->limbs, count, firstDropped);
    // RNDF counts the sticky part as set, so any truncation at this p is reported inexact.
    bool const bit0 = rounding == BF_RNDF || anyBitBelow(value->limbs, count, firstDropped);
    inexact = bit1 != 0 || bit0;
    // For p <= 0 no bit is kept and the last kept bit reads as 0, so an exact half-way case under
    // RNDN goes to zero.
    int const lastKept = p >= 1 ? bitAt(value->limbs, count, firstDropped + 1) : 0;
    bool addOne = false;
    switch (rounding) {
      case BF_RNDN:
        // Round to nearest with ties to even: add when above half, or when exactly half with an
        // odd last kept bit.
        addOne = bit1 != 0 && (bit0 || lastKept != 0);
        break;
      case BF_RNDZ:
        break;
      case BF_RNDD:
        addOne = value->sign != 0 && inexact;
        break;
      case BF_RNDU:
        addOne = value->sign == 0 && inexact;
        break;
      case BF_RNDA:
        addOne = inexact;
        break;
      case BF_RNDNA:
      case BF_RNDF:
        addOne = bit1 != 0;
        break;
    }
    // No bit survives, so the result is either zero or one unit of the last kept place,
    // 2^(exponent - p), written as 0.1 x 2^(exponent + 1 - p). Example: rounding 0.75 = 0.11 x 2^0
    // to an integer gives p = 0; bit1 is the top bit and bit0 is the 0.25 bit, so RNDN adds one
    // and yields 0.1 x 2^1 = 1.
    if (p <= 0) {
      if (addOne) {
        if (bf_resize(value, 1) != 0) return memoryError(value);
        value->limbs[0] = limb_t{1} << (kLimbBits - 1);
        std::int64_t const raised = exponent + 1 - p;
        if (raised > range.max) return setOverflow(value, value->sign, precision, flags);
        value->exponent = static_cast<std::int32_t>(raised);
      } else {
        bf_set_zero(value, value->sign);
      }
      return kStatusUnderflow | kStatusInexact;
    }
    // Clear the dropped bits, then add one unit at the last kept place.
    std::int64_t const keepFrom = firstDropped + 1;
    // keepFrom = totalBits - p is the index of the last kept bit. Whole limbs below it are zeroed,
    // and the limb that contains it keeps only the bits at or above `partial`.
    std::int64_t const wholeLimbs = keepFrom / kLimbBits;
    for (std::int64_t i = 0; i < wholeLimbs; ++i) value->limbs[i] = 0;
    int const partial = static_cast<int>(keepFrom % kLimbBits);
    if (partial != 0) value->limbs[wholeLimbs] &= ~limb_t{0} << partial;
    if (addOne) {
      // Adding 1 << partial at limb wholeLimbs adds one unit of the last kept place, and the carry
      // ripples upward.
      limb_t const carry =
          mp_add_ui(value->limbs + wholeLimbs, limb_t{1} << partial, count - wholeLimbs);
      // A carry out of the top means every kept bit was 1 and all limbs are now 0. The mantissa
      // becomes 0.1 and the exponent rises by one; for example, 0.111 rounded up becomes 1.000 =
      // 0.1 x 2^1.
      if (carry != 0) {
        value->limbs[count - 1] = limb_t{1} << (kLimbBits - 1);
        ++exponent;
      }
    }
  }
  // The range checks run after rounding, because rounding up can push the exponent past max.
  if (exponent < range.min && (flags & BF_FLAG_SUBNORMAL) == 0) {
    bf_set_zero(value, value->sign);
    return kStatusUnderflow | kStatusInexact;
  }
  if (exponent > range.max) return setOverflow(value, value->sign, precision, flags);
  int status = inexact ? kStatusInexact : 0;
  // With subnormals, underflow is signalled only when the tiny result is also inexact.
  if (inexact && exponent < range.min) status |= kStatusUnderflow;
  value->exponent = static_cast<std::int32_t>(exponent);
  trimLowLimbs(value);
  return status;
}

// Normalises a mantissa whose value is 0.M x 2^exponent (top limbs may be zero, top bit may be
// clear), then rounds. A mantissa of zeros gives a zero of the value's sign.
int normaliseAndRound(bf_t* value, std::int64_t exponent, bf_prec_t precision, bf_flags_t flags) {
  // Example: limbs {5, 0} with exponent 64 lose the zero top limb, which lowers the exponent to
  // 32. The single limb 5 has 29 leading zeros, so it shifts to 0xA0000000 with exponent 3, i.e.
  // 0.101 x 2^3 = 5.
  std::uint32_t count = value->limb_count;
  while (count > 0 && value->limbs[count - 1] == 0) {
    --count;
    exponent -= kLimbBits;
  }
  // An all-zero mantissa returns status 0, since a zero is exact.
  if (count == 0) {
    bf_set_zero(value, value->sign);
    return 0;
  }
  // Low zero limbs are dropped before rounding too: they never change it and keep work small.
  std::uint32_t low = 0;
  while (value->limbs[low] == 0) ++low;
  // The array also shrinks when only top limbs were zero, so limb_count equals count afterwards.
  if (low > 0 || count < value->limb_count) {
    std::memmove(value->limbs, value->limbs + low, (count - low) * sizeof(limb_t));
    bf_resize(value, count - low);
    count -= low;
  }
  // The top limb is non-zero here, so shift lies in 0..31 and the complementary shift below is
  // never 32.
  int const shift = std::countl_zero(value->limbs[count - 1]);
  if (shift != 0) {
    for (std::uint32_t i = count - 1; i > 0; --i) {
      value->limbs[i] = (value->limbs[i] << shift) | (value->limbs[i - 1] >> (kLimbBits - shift));
    }
    value->limbs[0] <<= shift;
    exponent -= shift;
  }
  return roundNormalised(value, exponent, precision, flags);
}

// Makes `result` the value limbs x 2^lowWeight (limbs least significant first) and rounds it.
int setFromLimbs(bf_t* result, LimbVector const& limbs, std::int64_t lowWeight, int sign,
                 bf_prec_t precision, bf_flags_t flags) {
  if (bf_resize(result, static_cast<std::uint32_t>(limbs.size())) != 0) return memoryError(result);
  std::copy(limbs.begin(), limbs.end(), result->limbs);
  result->sign = sign;
  // The weight just above the top limb is lowWeight + 32 x size, which is the exponent of 0.M
  // before normalisation.
  return normaliseAndRound(result, lowWeight + std::int64_t(limbs.size()) * kLimbBits, precision,
                           flags);
}

// Ors the mantissa of `value`, shifted left by `shift` bits (right when negative), into `target`;
// answers whether bits fell off below.
bool placeShifted(LimbVector& target, bf_t const* value, std::int64_t shift) {
  bool dropped = false;
  std::size_t const size = target.size();
  for (std::uint32_t i = 0; i < value->limb_count; ++i) {
    limb_t const limb = value->limbs[i];
    // position is the weight, in the target's bit numbering, of bit 0 of source limb i; a limb can
    // straddle two target limbs.
    std::int64_t const position = std::int64_t{i} * kLimbBits + shift;
    if (position >= 0) {
      auto const index = static_cast<std::size_t>(position / kLimbBits);
      int const offset = static_cast<int>(position % kLimbBits);
      // Bits that land past the end of target are discarded without being reported.
      if (index < size) target[index] |= limb << offset;
      if (offset != 0 && index + 1 < size) target[index + 1] |= limb >> (kLimbBits - offset);
    } else if (position > -kLimbBits) {
      int const right = static_cast<int>(-position);
      target[0] |= limb >> right;
      dropped = dropped || (limb << (kLimbBits - right)) != 0;
    } else {
      // A limb wholly below weight 0 matters only as to whether it is non-zero.
      dropped = dropped || limb != 0;
    }
  }
  return dropped;
}

// Moves a computed temporary into the result.
int finish(bf_t* result, bf_t* temporary, int status) {
  bf_move(result, temporary);
  return status;
}

// Adds a and b, or subtracts when negateB is 1. It lines both mantissas up in integer limb arrays
// of a common lowest weight, adds or subtracts them exactly, and hands the sum to setFromLimbs for
// rounding.
int addInternal(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags,
                int negateB) {
  int const signB = b->sign ^ negateB;
  bf_rnd_t const rounding = static_cast<bf_rnd_t>(flags & kRoundingMask);
  // A NaN operand gives NaN with no status flag.
  if (bf_is_nan(a) || bf_is_nan(b)) {
    bf_set_nan(result);
    return 0;
  }
  if (bf_is_inf(a) && bf_is_inf(b)) {
    if (a->sign != signB) {
      bf_set_nan(result);
      return kStatusInvalidOp;
    }
    bf_set_inf(result, a->sign);
    return 0;
  }
  if (bf_is_inf(a)) {
    bf_set_inf(result, a->sign);
    return 0;
  }
  if (bf_is_inf(b)) {
    bf_set_inf(result, signB);
    return 0;
  }
  if (bf_is_zero(a) && bf_is_zero(b)) {
    // Zeros of opposite signs sum to +0, or to -0 when rounding down, following IEEE 754.
    bf_set_zero(result, a->sign == signB ? a->sign : (rounding == BF_RNDD ? 1 : 0));
    return 0;
  }
  // With one zero operand the sum is the other operand, rounded to the requested precision. When b
  // survives, its sign comes from signB, so subtraction flips it.
  if (bf_is_zero(b) || bf_is_zero(a)) {
    bool const keepA = bf_is_zero(b);
    int status = bf_set(result, keepA ? a : b);
    if (status != 0) return status;
    if (!keepA) result->sign = signB;
    return bf_round(result, precision, flags);
  }
  int signA = a->sign;
  int signOther = signB;
  int const order = bf_cmpu(a, b);
  // Exact cancellation follows the same signed-zero rule as two zeros.
  if (order == 0 && signA != signOther) {
    bf_set_zero(result, rounding == BF_RNDD ? 1 : 0);
    return 0;
  }
  // After the swap |a| >= |b|, so subtraction cannot borrow past the top, and the result takes a's
  // sign.
  if (order < 0) {
    std::swap(a, b);
    std::swap(signA, signOther);
  }
  bool const subtract = signA != signOther;
  std::int64_t const expA = a->exponent;
  std::int64_t const expB = b->exponent;
  // lowA and lowB are the weights of each operand's least significant stored bit. The window
  // starts at the lower one, so both operands fit exactly.
  std::int64_t const lowA = expA - std::int64_t{a->limb_count} * kLimbBits;
  std::int64_t const lowB = expB - std::int64_t{b->limb_count} * kLimbBits;
  std::int64_t low = std::min(lowA, lowB);
  bool truncateB = false;
  if (precision != BF_PREC_INF && expA - expB >= 2) {
    // |b| < |a| / 2: at most one bit cancels, so the bits of b far below the precision only matter
    // as a sticky bit, placed one position under the kept window.
    std::int64_t const cut = std::min(lowA, expA - std::int64_t{precision} - 8);
    // cut keeps all of a and at least precision + 8 bits below a's top. Example: expA 100,
    // precision 53 and a two-limb a give lowA 36 and cut = min(36, 39) = 36, so b's bits below
    // weight 36 fold into one sticky bit at weight 35.
    if (lowB < cut) {
      truncateB = true;
      low = cut - 1;
    }
  }
  // One limb more than the span from low up to expA leaves room for the carry of an addition.
  auto const count = static_cast<std::size_t>((expA - low + kLimbBits - 1) / kLimbBits + 1);
  LimbVector sum(count, 0);
  LimbVector other(count, 0);
  placeShifted(sum, a, lowA - low);
  if (truncateB) {
    // Index 0 first stands for weight low + 1; one left shift then frees bit 0 for the sticky bit.
    bool const dropped = placeShifted(other, b, lowB - (low + 1));
    // Shifts the whole array left by one bit, top limb first, so each limb still reads its lower
    // neighbour's unshifted top bit.
    for (std::size_t i = count; i-- > 0;) {
      other[i] = (other[i] << 1) | (i > 0 ? other[i - 1] >> (kLimbBits - 1) : 0);
    }
    if (dropped) other[0] |= 1;
  } else {
    placeShifted(other, b, lowB - low);
  }
  if (subtract) {
    // The sum or difference is formed in place at full width.
    mp_sub(sum.data(), sum.data(), other.data(), count, 0);
  } else {
    mp_add(sum.data(), sum.data(), other.data(), count, 0);
  }
  BigFloat temporary;
  // The result is built in a temporary and then moved into result by bf_move, which frees result's
  // old limbs.
  int const status = setFromLimbs(temporary.get(), sum, low, signA, precision, flags);
  return finish(result, temporary.get(), status);
}

// Runs the operation and converts std::bad_alloc, which BfAllocator throws when the realloc hook
// returns null, into a NaN result with the memory-error status. Other exceptions propagate.
template <typename Operation>
int guarded(bf_t* result, Operation operation) {
  try {
    return operation();
  } catch (std::bad_alloc const&) {
    return memoryError(result);
  }
}

// Knuth's long division of normalised limb arrays; the divisor has at least two limbs.
void divideLong(limb_t* quotient, limb_t* a, std::size_t aCount, limb_t const* b,
                std::size_t bCount) {
  // Preconditions: the divisor is normalised (its top bit is set) and aCount >= bCount.
  // quotient[0..aCount-bCount] receives the quotient, and the low bCount limbs of a are left
  // holding the remainder.
  limb_t const top = b[bCount - 1];
  limb_t const next = b[bCount - 2];
  // Quotient limbs are produced from the most significant one, j = aCount - bCount, down to 0.
  for (std::size_t j = aCount - bCount + 1; j-- > 0;) {
    // Estimate the quotient limb from the top two remainder limbs (plus one above, when present).
    dlimb_t const high = j + bCount < aCount ? a[j + bCount] : 0;
    dlimb_t const numerator = (high << kLimbBits) | a[j + bCount - 1];
    dlimb_t estimate = numerator / top;
    dlimb_t remainder = numerator % top;
    // The estimate is lowered while it does not fit a limb or the two-limb test shows it is too
    // large. Once remainder no longer fits a limb, the shifted comparison would overflow, so the
    // loop stops there.
    while (estimate > 0xffffffffu ||
           estimate * next > ((remainder << kLimbBits) | a[j + bCount - 2])) {
      --estimate;
      remainder += top;
      if (remainder > 0xffffffffu) break;
    }
    // Multiply back and subtract.
    dlimb_t carry = 0;
    // borrow is 0 or -1; the arithmetic right shift of a negative difference gives -1.
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < bCount; ++i) {
      dlimb_t const product = estimate * b[i] + carry;
      carry = product >> kLimbBits;
      std::int64_t const difference =
          std::int64_t{a[i + j]} - static_cast<std::int64_t>(product & 0xffffffffu) + borrow;
      a[i + j] = static_cast<limb_t>(difference);
      borrow = difference >> kLimbBits;
    }
    bool negative = false;
    if (j + bCount < aCount) {
      std::int64_t const difference =
          std::int64_t{a[j + bCount]} - static_cast<std::int64_t>(carry) + borrow;
      a[j + bCount] = static_cast<limb_t>(difference);
      negative = difference < 0;
    } else {
      // With no limb above the window, the step went negative exactly when the product's top carry
      // and the borrow do not cancel.
      negative = static_cast<std::int64_t>(carry) - borrow != 0;
    }
    // A negative partial remainder means the estimate was one too high, so the divisor is added
    // back once and the estimate lowered.
    if (negative) {
      --estimate;
      limb_t addCarry = 0;
      for (std::size_t i = 0; i < bCount; ++i) {
        dlimb_t const s = dlimb_t{a[i + j]} + b[i] + addCarry;
        a[i + j] = static_cast<limb_t>(s);
        addCarry = static_cast<limb_t>(s >> kLimbBits);
      }
      if (j + bCount < aCount) a[j + bCount] += addCarry;
    }
    quotient[j] = static_cast<limb_t>(estimate);
  }
}

// Integer square root of a limb array by Newton's iteration from above; writes the root and
// answers whether the remainder is non-zero.
bool integerSqrt(LimbVector& root, LimbVector const& n);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Allocation and context

void bf_set_default_realloc_func(bf_realloc_func_t function) {
  // A null function restores the built-in hook.
  bf_default_realloc_func = function != nullptr ? function : defaultRealloc;
}

void* bf_realloc(void* pointer, unsigned long size) {
  return bf_default_realloc_func(pointer, size);
}

template <typename T>
T* BfAllocator<T>::allocate(std::size_t count) {
  // Allocates through the same hook as bf_t limbs and turns a null result into std::bad_alloc for
  // containers.
  void* memory = bf_realloc(nullptr, count * sizeof(T));
  if (memory == nullptr) throw std::bad_alloc();
  return static_cast<T*>(memory);
}
// The explicit instantiation makes this out-of-line member available to other files for limb_t.
template struct BfAllocator<limb_t>;

// bf_const_log2 uses this context for its cache of log 2. n_global_context_refs counts init calls
// not yet matched by end calls.
bf_context_t bf_global_context{};
std::uint64_t n_global_context_refs = 0;

void bf_clear_cache(bf_context_t* context) {
  bf_delete(&context->log2_cache);
  bf_delete(&context->spare_cache);
  context->log2_prec = 0;
  context->spare_prec = 0;
}

void bf_init_global_context() {
  // Only the first of nested init calls sets up the caches.
  if (n_global_context_refs++ == 0) {
    bf_init(&bf_global_context.log2_cache);
    bf_init(&bf_global_context.spare_cache);
    bf_global_context.log2_prec = 0;
    bf_global_context.spare_prec = 0;
  }
}

void bf_end_global_context() {
  if (n_global_context_refs == 0) return;
  // Extra end calls are ignored, and the last matching end frees the cached values.
  if (--n_global_context_refs == 0) bf_clear_cache(&bf_global_context);
}

// ---------------------------------------------------------------------------------------------
// Values

void bf_init(bf_t* value) {
  // A fresh value is +0 with no limbs, so bf_resize can later reallocate from null.
  value->sign = 0;
  value->exponent = kExpZero;
  value->limb_count = 0;
  value->limbs = nullptr;
}

void bf_delete(bf_t* value) {
  // Frees the limbs and leaves +0, so the value can be reused without another bf_init.
  bf_resize(value, 0);
  value->sign = 0;
  value->exponent = kExpZero;
}

int bf_resize(bf_t* value, std::uint32_t limb_count) {
  // On allocation failure the method returns -1 and leaves limbs and limb_count as they were.
  // Shrinking to 0 accepts the hook's null result.
  if (limb_count == value->limb_count) return 0;
  // The byte size is computed in 64 bits, so a large count does not wrap before it reaches the
  // hook.
  void* memory = bf_realloc(value->limbs, std::uint64_t{limb_count} * sizeof(limb_t));
  if (memory == nullptr && limb_count != 0) return -1;
  value->limbs = static_cast<limb_t*>(memory);
  value->limb_count = limb_count;
  return 0;
}

void bf_set_nan(bf_t* result) { setSpecial(result, kExpNaN, 0); }
void bf_set_zero(bf_t* result, int sign) { setSpecial(result, kExpZero, sign); }
void bf_set_inf(bf_t* result, int sign) { setSpecial(result, kExpInf, sign); }

// Example: 1 is stored as limbs {1, 0} with exponent 64 and normalises to 0x80000000 with exponent
// 1, i.e. 0.1 x 2^1. Infinite precision means the value is not rounded.
int bf_set_ui(bf_t* result, std::uint64_t value) {
  if (value == 0) {
    bf_set_zero(result, 0);
    return 0;
  }
  if (bf_resize(result, 2) != 0) return memoryError(result);
  result->sign = 0;
  result->limbs[0] = static_cast<limb_t>(value);
  result->limbs[1] = static_cast<limb_t>(value >> kLimbBits);
  return normaliseAndRound(result, 2 * kLimbBits, BF_PREC_INF, 0);
}

int bf_set_si(bf_t* result, std::int64_t value) {
  std::uint64_t const magnitude =
      value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  int const status = bf_set_ui(result, magnitude);
  // The sign is set after bf_set_ui, which builds a value with sign 0.
  if (value < 0) result->sign = 1;
  return status;
}

int bf_set_float64(bf_t* result, double value) {
  std::uint64_t const bits = std::bit_cast<std::uint64_t>(value);
  int const sign = static_cast<int>(bits >> 63);
  auto const biased = static_cast<std::int64_t>((bits >> 52) & 0x7ff);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  // An all-ones exponent field means NaN when the fraction is non-zero (the sign is dropped) and
  // infinity when it is zero.
  if (biased == 0x7ff) {
    if (mantissa != 0) {
      bf_set_nan(result);
    } else {
      bf_set_inf(result, sign);
    }
    return 0;
  }
  if (biased == 0 && mantissa == 0) {
    bf_set_zero(result, sign);
    return 0;
  }
  std::int64_t exponent = 0;
  // A normal double is 1.f x 2^(biased - 1023) = 0.1f x 2^(biased - 1022); for example, 1.0 has
  // biased exponent 1023 and becomes exponent 1.
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1022;
  } else {
    exponent = -1021;  // 0.M x 2^-1021 with M the 52 fraction bits shifted into 53 places
  }
  // The 53 bits become the top of a 64-bit mantissa.
  if (bf_resize(result, 2) != 0) return memoryError(result);
  result->sign = sign;
  // Shifting by 11 places the 53 bits at the top of 64. For a subnormal the top bits are zero, and
  // normaliseAndRound shifts them out while lowering the exponent.
  std::uint64_t const shifted = mantissa << 11;
  result->limbs[0] = static_cast<limb_t>(shifted);
  result->limbs[1] = static_cast<limb_t>(shifted >> kLimbBits);
  return normaliseAndRound(result, exponent, BF_PREC_INF, 0);
}

// Copying onto itself does nothing; a failed allocation leaves result NaN with the memory-error
// status.
int bf_set(bf_t* result, bf_t const* source) {
  if (result == source) return 0;
  if (bf_resize(result, source->limb_count) != 0) return memoryError(result);
  if (source->limb_count != 0) {
    std::memcpy(result->limbs, source->limbs, source->limb_count * sizeof(limb_t));
  }
  result->sign = source->sign;
  result->exponent = source->exponent;
  return 0;
}

// The value is limbs x 2^lowWeight, least significant limb first, normalised and then rounded to
// precision.
int bf_set_from_limbs(bf_t* result, limb_t const* limbs, std::uint32_t limb_count,
                      std::int64_t lowWeight, int sign, bf_prec_t precision, bf_flags_t flags) {
  if (bf_resize(result, limb_count) != 0) return memoryError(result);
  if (limb_count != 0) std::memcpy(result->limbs, limbs, limb_count * sizeof(limb_t));
  result->sign = sign;
  return normaliseAndRound(result, lowWeight + std::int64_t{limb_count} * kLimbBits, precision,
                           flags);
}

// Takes over the source's limbs without copying them. The source is reset to +0 with no limbs, so
// the buffer has one owner.
void bf_move(bf_t* result, bf_t* source) {
  if (result == source) return;
  bf_resize(result, 0);
  *result = *source;
  bf_init(source);
}

// ---------------------------------------------------------------------------------------------
// Rounding

int bf_round(bf_t* value, bf_prec_t precision, bf_flags_t flags) {
  // NaN, infinities and zeros are already exact and return status 0.
  if (!bf_is_finite(value) || bf_is_zero(value)) return 0;
  return roundNormalised(value, value->exponent, precision, flags);
}

int bf_rint(bf_t* value, int rounding) {
  // Precision 0 with BF_FLAG_RADPNT_PREC keeps no bits after the binary point, so the value is
  // rounded to an integer in the given mode.
  return bf_round(value, 0, static_cast<bf_flags_t>(rounding) | BF_FLAG_RADPNT_PREC);
}

// Answers whether a value whose first k bits (counted from the top bit) are trusted rounds to p
// bits with the same outcome for every value sharing those bits. The first dropped bit b sits at
// position p. The case stays open only while every bit from p+1 to k-1 equals c: the opposite of b
// for the nearest modes (just short of or past a half-way point) and b itself for directed modes.
// RNDF needs only one spare bit; zero and k < p + 2 are rejected.
bool bf_can_round(bf_t const* value, std::int64_t p, bf_rnd_t rounding, std::int64_t k) {
  if (!bf_is_finite(value)) return false;
  if (rounding == BF_RNDF) return p < k;
  if (bf_is_zero(value) || k < p + 2) return false;
  std::int64_t const total = std::int64_t{value->limb_count} * kLimbBits;
  // Bit at a position counted from the top bit (position 0); positions above it read as 0.
  auto bitFromTop = [&](std::int64_t position) {
    return position < 0 ? 0 : bitAt(value->limbs, value->limb_count, total - 1 - position);
  };
  int const b = bitFromTop(p);
  bool const nearest = rounding == BF_RNDN || rounding == BF_RNDNA;
  int const c = nearest ? 1 - b : b;
  for (std::int64_t position = p + 1; position < k; ++position) {
    if (bitFromTop(position) != c) return true;
    // Past the stored limbs every bit is 0: one differing bit suffices, or none will come.
    if (position >= total) return c != 0;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Comparison

int bf_cmpu(bf_t const* a, bf_t const* b) {
  // Orders by magnitude, with zero below finite values and finite values below infinity; two zeros
  // or two infinities compare equal.
  auto rank = [](bf_t const* v) { return bf_is_zero(v) ? 0 : bf_is_inf(v) ? 2 : 1; };
  int const rankA = rank(a);
  int const rankB = rank(b);
  if (rankA != rankB) return rankA < rankB ? -1 : 1;
  if (rankA != 1) return 0;
  // Because mantissas are normalised, a larger exponent means a larger magnitude. With equal
  // exponents the limbs are compared from the top, and the shorter array is padded with zero limbs
  // at its low end.
  if (a->exponent != b->exponent) return a->exponent < b->exponent ? -1 : 1;
  std::uint32_t const count = std::max(a->limb_count, b->limb_count);
  for (std::uint32_t i = 0; i < count; ++i) {
    limb_t const limbA = i < a->limb_count ? a->limbs[a->limb_count - 1 - i] : 0;
    limb_t const limbB = i < b->limb_count ? b->limbs[b->limb_count - 1 - i] : 0;
    if (limbA != limbB) return limbA < limbB ? -1 : 1;
  }
  return 0;
}

int bf_cmp(bf_t const* a, bf_t const* b) {
  // 2 marks an unordered comparison with NaN.
  if (bf_is_nan(a) || bf_is_nan(b)) return 2;
  if (a->sign != b->sign) {
    // +0 and -0 compare equal; otherwise the negative operand is the smaller one.
    if (bf_is_zero(a) && bf_is_zero(b)) return 0;
    return a->sign != 0 ? -1 : 1;
  }
  int const order = bf_cmpu(a, b);
  // For two negative values, the larger magnitude is the smaller value.
  return a->sign != 0 ? -order : order;
}

// Returns the weight of the lowest set bit, so the value is an integer when the result is >= 0.
// Example: 6 = 0.11 x 2^3 is the limb 0xC0000000, whose lowest set bit is bit 30, giving 3 - (32 -
// 30) = 1. Values without limbs give 0.
std::int64_t bf_get_exp_min(bf_t const* value) {
  if (value->limb_count == 0) return 0;
  for (std::uint32_t i = 0; i < value->limb_count; ++i) {
    if (value->limbs[i] != 0) {
      return std::int64_t{value->exponent} -
             (std::int64_t{value->limb_count} * kLimbBits - std::int64_t{i} * kLimbBits -
              std::countr_zero(value->limbs[i]));
    }
  }
  return 0;
}

// Returns the 32 bits starting at a bit position that may be negative or past the end, reading
// zeros outside the array.
limb_t get_bits(limb_t const* limbs, std::uint32_t limb_count, std::int64_t position) {
  auto limbAt = [&](std::int64_t index) -> limb_t {
    return index >= 0 && index < std::int64_t{limb_count} ? limbs[index] : 0;
  };
  // This is floor division for negative positions. Position -5 gives index -1 and offset 27, so
  // bits 0 to 26 of limbs[0] land in bits 5 to 31 of the result.
  std::int64_t const index = position >= 0 ? position / kLimbBits : (position - 31) / kLimbBits;
  int const offset = static_cast<int>(position - index * kLimbBits);
  limb_t result = limbAt(index) >> offset;
  if (offset != 0) result |= limbAt(index + 1) << (kLimbBits - offset);
  return result;
}

limb_t get_limbz(bf_t const* value, std::uint32_t index) {
  return index < value->limb_count ? value->limbs[index] : 0;
}

// Floor of the square root. The double estimate is corrected downward while its square exceeds the
// input and upward while the next square still fits, with the squares formed in 64 bits.
std::uint32_t bf_isqrt(std::uint32_t value) {
  auto root = static_cast<std::uint32_t>(std::sqrt(static_cast<double>(value)));
  while (std::uint64_t{root} * root > value) --root;
  while (std::uint64_t{root + 1} * (root + 1) <= value) ++root;
  return root;
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

int bf_add(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags) {
  // The whole addition runs inside guarded, so std::bad_alloc from the scratch arrays yields NaN
  // and the memory-error status.
  return guarded(result, [&] { return addInternal(result, a, b, precision, flags, 0); });
}

int bf_sub(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags) {
  return guarded(result, [&] { return addInternal(result, a, b, precision, flags, 1); });
}

int bf_add_si(bf_t* result, bf_t const* a, std::int64_t b, bf_prec_t precision, bf_flags_t flags) {
  BigFloat operand;
  int const status = bf_set_si(operand.get(), b);
  // bf_set_si works at infinite precision, so a non-zero status here can only come from
  // allocation.
  if (status != 0) return memoryError(result);
  return bf_add(result, a, operand.get(), precision, flags);
}

int bf_mul_si(bf_t* result, bf_t const* a, std::int64_t b, bf_prec_t precision, bf_flags_t flags) {
  BigFloat operand;
  int const status = bf_set_si(operand.get(), b);
  if (status != 0) return memoryError(result);
  return bf_mul(result, a, operand.get(), precision, flags);
}

int bf_mul(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags) {
  int const sign = a->sign ^ b->sign;
  if (bf_is_nan(a) || bf_is_nan(b)) {
    bf_set_nan(result);
    return 0;
  }
  // Infinity times zero is invalid; infinity times anything else keeps the XORed sign.
  if (bf_is_inf(a) || bf_is_inf(b)) {
    if (bf_is_zero(a) || bf_is_zero(b)) {
      bf_set_nan(result);
      return kStatusInvalidOp;
    }
    bf_set_inf(result, sign);
    return 0;
  }
  if (bf_is_zero(a) || bf_is_zero(b)) {
    bf_set_zero(result, sign);
    return 0;
  }
  return guarded(result, [&] {
    // The mantissas multiply as integers, and the full product of aCount + bCount limbs has its
    // top at weight exponentA + exponentB. Example: 1 x 1 is 0x80000000 squared, i.e. 0x40000000
    // 00000000 at top weight 2, which normalises to 0.1 x 2^1.
    LimbVector product(std::size_t{a->limb_count} + b->limb_count, 0);
    mp_mul(product.data(), a->limbs, a->limb_count, b->limbs, b->limb_count);
    BigFloat temporary;
    int const status = setFromLimbs(
        temporary.get(), product,
        std::int64_t{a->exponent} + b->exponent - std::int64_t(product.size()) * kLimbBits, sign,
        precision, flags);
    return finish(result, temporary.get(), status);
  });
}

// Scales result in place by 2^shift. Only the exponent changes, but the mantissa is rounded again
// so the precision and range limits apply; the exponent sum is formed in 64 bits first.
int bf_mul_2exp(bf_t* result, std::int64_t shift, bf_prec_t precision, bf_flags_t flags) {
  if (!bf_is_finite(result) || bf_is_zero(result)) return 0;
  return roundNormalised(result, std::int64_t{result->exponent} + shift, precision, flags);
}

int bf_div(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags) {
  int const sign = a->sign ^ b->sign;
  if (bf_is_nan(a) || bf_is_nan(b)) {
    bf_set_nan(result);
    return 0;
  }
  if (bf_is_inf(a)) {
    if (bf_is_inf(b)) {
      bf_set_nan(result);
      return kStatusInvalidOp;
    }
    bf_set_inf(result, sign);
    return 0;
  }
  if (bf_is_inf(b)) {
    bf_set_zero(result, sign);
    return 0;
  }
  if (bf_is_zero(a)) {
    if (bf_is_zero(b)) {
      bf_set_nan(result);
      return kStatusInvalidOp;
    }
    bf_set_zero(result, sign);
    return 0;
  }
  if (bf_is_zero(b)) {
    bf_set_inf(result, sign);
    // A finite non-zero value divided by zero gives an infinity with the divide-by-zero status.
    return kStatusDivideByZero;
  }
  return guarded(result, [&] {
    // An exact quotient has no finite precision; take as many bits as both operands hold.
    std::size_t const precisionLimbs = precision == BF_PREC_INF
                                           ? std::size_t{a->limb_count} + b->limb_count + 2
                                           : (std::size_t{precision} + 33) / kLimbBits;
    // Precision p asks for floor((p + 33) / 32) quotient limbs, which is at least p + 2 bits.
    // Since the mantissa ratio exceeds 1/2, the quotient has at least 32n significant bits.
    // Example: p = 53 gives 2 limbs, or 64 bits.
    std::size_t const n = std::max<std::size_t>(precisionLimbs, a->limb_count);
    std::size_t const bCount = b->limb_count;
    LimbVector numerator(n + bCount, 0);
    // With a's mantissa in the top limbs, the integer quotient equals (Ma / Mb) x 2^(32n), where
    // Ma and Mb are the mantissas read as fractions in [1/2, 1).
    std::copy(a->limbs, a->limbs + a->limb_count, numerator.end() - a->limb_count);
    LimbVector quotient(n + 1, 0);
    mp_divnorm(quotient.data(), numerator.data(), numerator.size(), b->limbs, bCount);
    bool const remainder =
        std::any_of(numerator.begin(), numerator.begin() + static_cast<std::ptrdiff_t>(bCount),
                    [](limb_t limb) { return limb != 0; });
    // A non-zero remainder, left in the low bCount numerator limbs, is forced into the lowest
    // quotient bit as a sticky bit, so rounding sees the quotient as inexact and not as a tie.
    if (remainder) quotient[0] |= 1;
    BigFloat temporary;
    // a / b = quotient x 2^(ea - eb - 32n), and the value passed on is that weight plus 32(n + 1),
    // the top of the (n+1)-limb quotient.
    std::int64_t const exponent = std::int64_t{a->exponent} - b->exponent + kLimbBits;
    int const status =
        setFromLimbs(temporary.get(), quotient,
                     exponent - std::int64_t(quotient.size()) * kLimbBits, sign, precision, flags);
    return finish(result, temporary.get(), status);
  });
}

int bf_sqrt(bf_t* result, bf_t const* a, bf_prec_t precision, bf_flags_t flags) {
  if (bf_is_nan(a)) {
    bf_set_nan(result);
    return 0;
  }
  // Negative non-zero inputs, -infinity included, are invalid; -0 and +infinity are returned as
  // they are.
  if (a->sign != 0 && !bf_is_zero(a)) {
    bf_set_nan(result);
    return kStatusInvalidOp;
  }
  if (bf_is_inf(a) || bf_is_zero(a)) return bf_set(result, a);
  return guarded(result, [&] {
    // n root limbs is floor((2p + 67) / 64), which gives at least p + 2 root bits; for example, 53
    // gives 2 limbs. Exact mode takes one limb more than a has.
    std::size_t n = precision == BF_PREC_INF ? std::size_t{a->limb_count} + 1
                                             : (std::size_t{precision} * 2 + 67) / 64;
    n = std::max<std::size_t>(n, 1);
    // The mantissa fills the top of 2n limbs; an odd exponent is made even by a right shift.
    LimbVector radicand(2 * n, 0);
    bool const odd = (a->exponent & 1) != 0;
    // With Ma the mantissa as a fraction, the radicand is Ma x 2^(64n) for an even exponent and Ma
    // x 2^(64n - 1) for an odd one. In both cases sqrt(a) = root x 2^((exponent + 1) / 2 - 32n).
    // Example: 4 = 0.1 x 2^3 has an odd exponent and comes out as 0.1 x 2^2 = 2.
    std::int64_t const shift =
        std::int64_t(2 * n) * kLimbBits - std::int64_t{a->limb_count} * kLimbBits - (odd ? 1 : 0);
    // Bits lost off the low end (only possible when a has more than 2n limbs) and a non-zero
    // integer remainder both set the sticky bit.
    bool sticky = placeShifted(radicand, a, shift);
    LimbVector root;
    sticky = integerSqrt(root, radicand) || sticky;
    if (sticky) root[0] |= 1;
    // The root has n limbs: 0.R x 2^((exponent + 1) / 2).
    std::int64_t const exponent = (std::int64_t{a->exponent} + 1) >> 1;
    // The arithmetic shift in (exponent + 1) >> 1 floors: -4 gives -2 and 3 gives 2. The resize
    // pads the root to exactly n limbs so the low weight matches.
    root.resize(n, 0);
    BigFloat temporary;
    int const status = setFromLimbs(temporary.get(), root, exponent - std::int64_t(n) * kLimbBits,
                                    0, precision, flags);
    return finish(result, temporary.get(), status);
  });
}

int bf_pow_ui_ui(bf_t* result, std::uint64_t base, std::uint64_t exponent, bf_prec_t precision,
                 bf_flags_t flags) {
  // Small powers of ten come exactly from mp_pow_dec and are then only rounded.
  if (base == 10 && exponent <= 9) {
    int const status = bf_set_ui(result, mp_pow_dec[exponent]);
    return status | bf_round(result, precision, flags);
  }
  // x^0 gives 1 for every base, 0 included.
  if (exponent == 0) return bf_set_ui(result, 1);
  BigFloat baseValue;
  int status = bf_set_ui(baseValue.get(), base);
  status |= bf_set(result, baseValue.get());
  // Left-to-right binary powering: result starts as the base for the top set bit, and each lower
  // bit squares it and multiplies by the base when the bit is set. Example: exponent 5 (101)
  // starts at bit 1 and squares to base^2, then at bit 0 squares to base^4 and multiplies to
  // base^5. Exponent 1 skips the loop. Each product rounds at precision, and the loop stops after
  // a memory failure.
  for (int bit = 62 - std::countl_zero(exponent); bit >= 0 && (status & kStatusMemError) == 0;
       --bit) {
    status |= bf_mul(result, result, result, precision, flags);
    if (((exponent >> bit) & 1) != 0)
      status |= bf_mul(result, result, baseValue.get(), precision, flags);
  }
  return status | bf_round(result, precision, flags);
}

// ---------------------------------------------------------------------------------------------
// Conversions to machine types

int bf_get_float64(bf_t const* value, double* result, bf_rnd_t rounding) {
  if (bf_is_nan(value)) {
    *result = std::bit_cast<double>(std::uint64_t{0x7ff8000000000000});
    return 0;
  }
  std::uint64_t const signBit = std::uint64_t(value->sign != 0 ? 1 : 0) << 63;
  if (bf_is_zero(value) || bf_is_inf(value)) {
    std::uint64_t const magnitude = bf_is_inf(value) ? std::uint64_t{0x7ff} << 52 : 0;
    *result = std::bit_cast<double>(signBit | magnitude);
    return 0;
  }
  BigFloat rounded;
  int status = bf_set(rounded.get(), value);
  // Rounds a copy to 53 bits within the exponent range set by the flags, with subnormals allowed.
  // This settles overflow, underflow and the bits a subnormal cannot hold before packing.
  status |= bf_round(rounded.get(), 53,
                     static_cast<bf_flags_t>(rounding) | bf_set_exp_bits(11) | BF_FLAG_SUBNORMAL);
  bf_t const* r = rounded.get();
  // A NaN here can only come from a failed allocation in the copy or the rounding; 0 is stored and
  // the status tells the caller.
  if (bf_is_nan(r)) {
    *result = 0;
    return status;
  }
  if (bf_is_zero(r) || bf_is_inf(r)) {
    std::uint64_t const magnitude = bf_is_inf(r) ? std::uint64_t{0x7ff} << 52 : 0;
    *result = std::bit_cast<double>(signBit | magnitude);
    return status;
  }
  // The top two limbs supply 64 mantissa bits; with a single limb the low half is zero.
  std::uint64_t top = std::uint64_t{get_limbz(r, r->limb_count - 1)} << kLimbBits;
  if (r->limb_count >= 2) top |= get_limbz(r, r->limb_count - 2);
  std::uint64_t const mantissa = top >> 11;  // 53 bits, top bit set
  std::int64_t const exponent = r->exponent;
  std::uint64_t bits = 0;
  // In the normal range this is the inverse of bf_set_float64: biased = exponent + 1022, with the
  // leading 1 dropped. Exponent 1, the value 1.0, gives 1023.
  if (exponent >= -1021) {
    bits = (static_cast<std::uint64_t>(exponent + 1022) << 52) |
           (mantissa & ((std::uint64_t{1} << 52) - 1));
  } else {
    // Subnormal: the 53-bit mantissa moves right by -1021 - exponent places, e.g. 9 for exponent
    // -1030. The subnormal rounding above has already cleared the bits that fall off, and the
    // leading 1 lands in the fraction field.
    bits = mantissa >> (-1021 - exponent);
  }
  *result = std::bit_cast<double>(signBit | bits);
  return status;
}

bool bf_get_uint64(bf_t const* value, std::uint64_t* result) {
  if (bf_is_zero(value)) {
    *result = 0;
    return true;
  }
  // Only non-negative integers below 2^64 fit: the value must be finite and positive, its lowest
  // set bit must have weight >= 0, and its exponent must be <= 64.
  if (!bf_is_finite(value) || value->sign != 0 || bf_get_exp_min(value) < 0 ||
      value->exponent > 64) {
    return false;
  }
  // The top 64 mantissa bits shifted right by 64 - exponent give the integer; for example, 6 =
  // 0.11 x 2^3 reads 0xC000000000000000 >> 61 = 6. Exponent 0 is handled separately because
  // shifting a 64-bit value by 64 is undefined.
  std::uint64_t top = std::uint64_t{get_limbz(value, value->limb_count - 1)} << kLimbBits;
  if (value->limb_count >= 2) top |= get_limbz(value, value->limb_count - 2);
  *result = value->exponent == 0 ? 0 : top >> (64 - value->exponent);
  return true;
}

bool bf_get_int64(bf_t const* value, std::int64_t* result) {
  if (bf_is_zero(value)) {
    *result = 0;
    return true;
  }
  if (!bf_is_finite(value)) return false;
  // This shallow copy with the sign cleared reads value's limbs and is not freed here.
  bf_t magnitude = *value;
  magnitude.sign = 0;
  std::uint64_t bits = 0;
  if (!bf_get_uint64(&magnitude, &bits)) return false;
  std::uint64_t const limit = std::uint64_t{1} << 63;
  // Positive results must be below 2^63, while negative ones may reach 2^63, the magnitude of the
  // most negative int64_t.
  if (value->sign == 0 ? bits >= limit : bits > limit) return false;
  *result = static_cast<std::int64_t>(value->sign != 0 ? ~bits + 1 : bits);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Limb arrays

limb_t mp_add(limb_t* result, limb_t const* a, limb_t const* b, std::size_t count, limb_t carry) {
  // Adds equal-length arrays with an incoming carry and returns the carry out. result may be a or
  // b, because each limb is read before it is written.
  for (std::size_t i = 0; i < count; ++i) {
    dlimb_t const sum = dlimb_t{a[i]} + b[i] + carry;
    result[i] = static_cast<limb_t>(sum);
    carry = static_cast<limb_t>(sum >> kLimbBits);
  }
  return carry;
}

limb_t mp_add_ui(limb_t* a, limb_t b, std::size_t count) {
  limb_t carry = b;
  // Adds a single limb in place and stops as soon as the carry dies out, so it touches only the
  // limbs the carry reaches.
  for (std::size_t i = 0; i < count && carry != 0; ++i) {
    dlimb_t const sum = dlimb_t{a[i]} + carry;
    a[i] = static_cast<limb_t>(sum);
    carry = static_cast<limb_t>(sum >> kLimbBits);
  }
  return carry;
}

limb_t mp_sub(limb_t* result, limb_t const* a, limb_t const* b, std::size_t count, limb_t borrow) {
  for (std::size_t i = 0; i < count; ++i) {
    // The unsigned double-limb difference wraps on a borrow, which sets bit 32; that bit becomes
    // the next borrow.
    dlimb_t const difference = dlimb_t{a[i]} - b[i] - borrow;
    result[i] = static_cast<limb_t>(difference);
    borrow = static_cast<limb_t>((difference >> kLimbBits) & 1);
  }
  return borrow;
}

limb_t mp_sub_ui(limb_t* a, limb_t b, std::size_t count) {
  limb_t borrow = b;
  for (std::size_t i = 0; i < count && borrow != 0; ++i) {
    dlimb_t const difference = dlimb_t{a[i]} - borrow;
    a[i] = static_cast<limb_t>(difference);
    borrow = static_cast<limb_t>((difference >> kLimbBits) & 1);
  }
  return borrow;
}

void mp_mul(limb_t* result, limb_t const* a, std::size_t aCount, limb_t const* b,
            std::size_t bCount) {
  // Schoolbook product into aCount + bCount limbs. result must not overlap the inputs, because it
  // is cleared before they are read. Each step's product plus accumulator plus carry fits a double
  // limb, and a row's final carry fills the next free limb.
  std::fill(result, result + aCount + bCount, 0);
  for (std::size_t i = 0; i < aCount; ++i) {
    dlimb_t carry = 0;
    for (std::size_t j = 0; j < bCount; ++j) {
      dlimb_t const product = dlimb_t{a[i]} * b[j] + result[i + j] + carry;
      result[i + j] = static_cast<limb_t>(product);
      carry = product >> kLimbBits;
    }
    result[i + bCount] = static_cast<limb_t>(carry);
  }
}

void mp_divnorm(limb_t* quotient, limb_t* a, std::size_t aCount, limb_t const* b,
                std::size_t bCount) {
  // Single-limb divisor: short division from the top, with each remainder carried into the next
  // limb. The remainder ends in a[0], the other limbs of a are zeroed, and the quotient takes
  // aCount limbs.
  if (bCount == 1) {
    dlimb_t remainder = 0;
    for (std::size_t i = aCount; i-- > 0;) {
      dlimb_t const current = (remainder << kLimbBits) | a[i];
      quotient[i] = static_cast<limb_t>(current / b[0]);
      remainder = current % b[0];
      a[i] = 0;
    }
    a[0] = static_cast<limb_t>(remainder);
    return;
  }
  // Otherwise the quotient takes aCount - bCount + 1 limbs, and the divisor must be normalised.
  divideLong(quotient, a, aCount, b, bCount);
}

namespace {

// Compares two limb arrays of any lengths by value.
int compareLimbs(LimbVector const& a, LimbVector const& b) {
  std::size_t const count = std::max(a.size(), b.size());
  for (std::size_t i = count; i-- > 0;) {
    limb_t const x = i < a.size() ? a[i] : 0;
    limb_t const y = i < b.size() ? b[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Drops zero limbs at the top so the size reflects the value; an all-zero array becomes empty.
void trimTop(LimbVector& value) {
  while (!value.empty() && value.back() == 0) value.pop_back();
}

// Quotient of two integers (limb arrays, divisor non-zero).
LimbVector divideIntegers(LimbVector const& a, LimbVector divisor) {
  // Both operands are shifted left by the divisor's leading zeros so its top bit is set, as
  // mp_divnorm needs; scaling both leaves the quotient unchanged. The numerator gains a limb to
  // take the bits shifted out of its top.
  trimTop(divisor);
  int const shift = std::countl_zero(divisor.back());
  LimbVector numerator(a.size() + 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    numerator[i] |= a[i] << shift;
    if (shift != 0) numerator[i + 1] |= a[i] >> (kLimbBits - shift);
  }
  if (shift != 0) {
    for (std::size_t i = divisor.size(); i-- > 0;) {
      divisor[i] = (divisor[i] << shift) | (i > 0 ? divisor[i - 1] >> (kLimbBits - shift) : 0);
    }
  }
  // A numerator with fewer limbs than the divisor is smaller than it, so the quotient is 0.
  if (numerator.size() < divisor.size()) return LimbVector{0};
  // The spare limbs cover the single-limb path, which writes one quotient limb per numerator limb.
  LimbVector quotient(numerator.size() - divisor.size() + 2, 0);
  mp_divnorm(quotient.data(), numerator.data(), numerator.size(), divisor.data(), divisor.size());
  trimTop(quotient);
  return quotient;
}

// Example: n = 10 has 4 bits, so x starts at 2^2 = 4. Then y = (4 + 10/4) / 2 = 3 < 4, so x
// becomes 3, and y = (3 + 3) / 2 = 3 is not smaller, so the loop stops with root 3. Since 9 != 10,
// the remainder is non-zero.
bool integerSqrt(LimbVector& root, LimbVector const& n) {
  LimbVector value = n;
  trimTop(value);
  // Zero has root 0 and no remainder.
  if (value.empty()) {
    root.assign(1, 0);
    return false;
  }
  std::size_t const bits =
      value.size() * kLimbBits - static_cast<std::size_t>(std::countl_zero(value.back()));
  // Start above the root: 2^ceil(bits / 2).
  std::size_t const startBit = (bits + 1) / 2;
  // Starting at or above the root makes each Newton step decrease until it reaches the floor of
  // the square root, so the first step that does not decrease ends the loop.
  LimbVector x(startBit / kLimbBits + 1, 0);
  x[startBit / kLimbBits] = limb_t{1} << (startBit % kLimbBits);
  for (;;) {
    LimbVector y = divideIntegers(value, x);
    // One spare limb above the wider operand holds the carry of x + n/x before the halving.
    y.resize(std::max(y.size(), x.size()) + 1, 0);
    LimbVector xPadded = x;
    xPadded.resize(y.size(), 0);
    mp_add(y.data(), y.data(), xPadded.data(), y.size(), 0);
    // Halves the sum with a one-bit right shift across limbs.
    for (std::size_t i = 0; i < y.size(); ++i) {
      y[i] = (y[i] >> 1) | (i + 1 < y.size() ? y[i + 1] << (kLimbBits - 1) : 0);
    }
    trimTop(y);
    if (compareLimbs(y, x) >= 0) break;
    x = std::move(y);
  }
  LimbVector square(x.size() * 2, 0);
  mp_mul(square.data(), x.data(), x.size(), x.data(), x.size());
  root = x;
  return compareLimbs(square, value) != 0;
}

}  // namespace

int bf_sqrtrem(bf_t* root, bf_t* remainder, bf_t const* a) {
  // Any input with the sign set, -0 included, and any NaN or infinity gives a NaN root and
  // remainder with the invalid status.
  if (!bf_is_finite(a) || a->sign != 0) {
    bf_set_nan(root);
    if (remainder != nullptr) bf_set_nan(remainder);
    return kStatusInvalidOp;
  }
  int status = bf_set(root, a);
  // The root is taken of the integer part of a, truncated toward zero.
  status |= bf_rint(root, BF_RNDZ);
  if (bf_is_zero(root)) {
    if (remainder != nullptr) bf_set_zero(remainder, 0);
    return 0;
  }
  // For an integer of e bits, the root has e/2 bits: compute at that precision toward zero.
  status = bf_sqrt(root, root, static_cast<bf_prec_t>((root->exponent + 1) / 2 + 2), BF_RNDZ);
  // Truncating the square root of the integer part gives its integer root. Example: 10 has
  // exponent 4, so the root is computed to 4 bits toward zero as 3.0 and stays 3.
  bf_rint(root, BF_RNDZ);
  if (remainder != nullptr) {
    BigFloat square;
    // remainder = a - root^2 is computed exactly. a is the original input, so any fractional part
    // of a stays in the remainder.
    bf_mul(square.get(), root, root, BF_PREC_INF, 0);
    bf_sub(remainder, a, square.get(), BF_PREC_INF, 0);
    return bf_is_zero(remainder) ? 0 : kStatusInexact;
  }
  return status & kStatusInexact;
}

int bf_const_log2(bf_t* result, bf_prec_t precision, bf_flags_t flags) {
  // log 2 = sum over k >= 1 of 1 / (k 2^k), summed with guard bits until it rounds correctly.
  bf_context_t& context = bf_global_context;
  // Guard bits beyond the requested precision, which grow by half each time the sum cannot yet be
  // rounded: 32, 48, 72 and so on.
  std::int64_t extra = 32;
  for (;;) {
    bf_prec_t const working = precision + static_cast<bf_prec_t>(extra);
    // The cached sum is reused whenever it was computed with at least the working precision; only
    // a larger request recomputes it.
    if (context.log2_prec < working) {
      BigFloat sum;
      BigFloat term;
      BigFloat denominator;
      bf_set_zero(sum.get(), 0);
      // working + 2 terms are summed. The tail after the K-th term is below 2^-K, and each term is
      // divided and added at working + 16 bits with rounding to nearest.
      for (std::uint64_t k = 1; k <= working + 2; ++k) {
        bf_set_ui(denominator.get(), k);
        bf_mul_2exp(denominator.get(), static_cast<std::int64_t>(k), BF_PREC_INF, 0);
        BigFloat one;
        bf_set_ui(one.get(), 1);
        bf_div(term.get(), one.get(), denominator.get(), working + 16, BF_RNDN);
        bf_add(sum.get(), sum.get(), term.get(), working + 16, BF_RNDN);
      }
      bf_set(&context.log2_cache, sum.get());
      context.log2_prec = working;
    }
    bf_set(result, &context.log2_cache);
    // Only log2_prec - 8 bits of the cached value count as correct when deciding whether it rounds
    // to precision.
    if (bf_can_round(result, precision, static_cast<bf_rnd_t>(flags & kRoundingMask),
                     context.log2_prec - 8)) {
      break;
    }
    extra += extra / 2;
  }
  return bf_round(result, precision, flags);
}

// ---------------------------------------------------------------------------------------------
// Radix conversion support

std::uint8_t const digits_per_limb_table[35] = {32, 20, 16, 13, 12, 11, 10, 10, 9, 9, 8, 8,
                                                8,  8,  8,  7,  7,  7,  7,  7,  7, 7, 6, 6,
                                                6,  6,  6,  6,  6,  6,  6,  6,  6, 6, 6};

// Indexed by radix - 2. bf_mul_log2_radix multiplies |a| by an entry and shifts right by 29,
// reading it as a fixed-point factor with 29 fraction bits.
std::uint32_t const log2_radix[35] = {
    0x20000000, 0x32b80347, 0x40000000, 0x4a4d3c26, 0x52b80347, 0x59d5d9fd, 0x60000000,
    0x6570068e, 0x6a4d3c26, 0x6eb3a9f0, 0x72b80347, 0x766a008e, 0x79d5d9fd, 0x7d053f6d,
    0x80000000, 0x82cc7edf, 0x8570068e, 0x87ef05ae, 0x8a4d3c26, 0x8c8ddd45, 0x8eb3a9f0,
    0x90c10501, 0x92b80347, 0x949a784c, 0x966a008e, 0x982809d6, 0x99d5d9fd, 0x9b74948f,
    0x9d053f6d, 0x9e88c6b3, 0xa0000000, 0xa16bad37, 0xa2cc7edf, 0xa4231623, 0xa570068e};

// Rows are indexed by radix - 2. bf_mul_log2_radix reads each row as one 64-bit fixed-point
// factor, high word first, scaled by 2^-63.
std::uint32_t const inv_log2_radix[35][2] = {
    {0x80000000, 0x0},        {0x50c24e60, 0xd4d4f4a7}, {0x40000000, 0x0},
    {0x372068d2, 0xa1ee5ca},  {0x3184648d, 0xb8153e7a}, {0x2d983275, 0x9d5369c4},
    {0x2aaaaaaa, 0xaaaaaaab}, {0x28612730, 0x6a6a7a54}, {0x268826a1, 0x3ef3fde6},
    {0x25001383, 0xbac8a744}, {0x23b46706, 0x82c0c709}, {0x229729f1, 0xb2c83ded},
    {0x219e7ffd, 0xa5ad572b}, {0x20c33b88, 0xda7c29ab}, {0x20000000, 0x0},
    {0x1f50b57e, 0xac5884b3}, {0x1eb22cc6, 0x8aa6e26f}, {0x1e21e118, 0xc5daab2},
    {0x1d9dcd21, 0x439834e4}, {0x1d244c78, 0x367a0d65}, {0x1cb40589, 0xac173e0c},
    {0x1c4bd95b, 0xa8d72b0d}, {0x1bead768, 0x98f8ce4c}, {0x1b903469, 0x50f72e5},
    {0x1b3b433f, 0x2eb06f15}, {0x1aeb6f75, 0x9c46fc38}, {0x1aa038eb, 0xe3bfd17},
    {0x1a593062, 0xb38d8c56}, {0x1a15f4c3, 0x2b95a2e6}, {0x19d630dc, 0xcc7ddef9},
    {0x19999999, 0x9999999a}, {0x195fec80, 0x8a609431}, {0x1928ee7b, 0xb4f22f9},
    {0x18f46acf, 0x8c06e318}, {0x18c23246, 0xdc0a9f3d}};

// Powers of ten up to 10^9, indexed by the exponent; bf_pow_ui_ui uses them for small decimal
// powers.
std::uint32_t const mp_pow_dec[10] = {1,      10,      100,      1000,      10000,
                                      100000, 1000000, 10000000, 100000000, 1000000000};

limb_t get_limb_radix(int radix) {
  limb_t result = 1;
  // The limb radix is radix raised to the table's digit count, the weight of one limb of digits in
  // bf_integer_from_radix.
  for (int i = 0; i < digits_per_limb_table[radix - 2]; ++i) result *= static_cast<limb_t>(radix);
  return result;  // wraps to 0 for radix 2 (2^32), which no caller asks for
}

namespace {

bool isPowerOfTwo(int radix) { return (radix & (radix - 1)) == 0; }

// Smallest c with 2^c >= value: 1000 and 1024 give 10, 1025 gives 11, and 0 and 1 give 0.
int ceilLog2(std::uint64_t value) { return value <= 1 ? 0 : 64 - std::countl_zero(value - 1); }

// result = value x radix^exponent at `bits` bits with the intermediate flags, as one attempt of the
// correctly rounded loops below.
int scaleOnce(bf_t* result, bf_t const* value, int radix, std::int64_t exponent, bf_prec_t bits,
              bool* powerFinite) {
  // A negative exponent divides by radix^|exponent| instead of multiplying. powerFinite lets the
  // caller tell when that power overflowed at these flags, so it can report overflow or underflow.
  BigFloat power;
  std::uint64_t const magnitude =
      exponent < 0 ? static_cast<std::uint64_t>(-exponent) : static_cast<std::uint64_t>(exponent);
  int status = bf_pow_ui_ui(power.get(), static_cast<std::uint64_t>(radix), magnitude, bits,
                            kFlagsIntermediate);
  *powerFinite = bf_is_finite(power.get());
  if (exponent < 0) {
    status |= bf_div(result, value, power.get(), bits, kFlagsIntermediate);
  } else {
    status |= bf_mul(result, value, power.get(), bits, kFlagsIntermediate);
  }
  return status;
}

// Powers of the limb radix by exponent, computed once per conversion.
using PowerCache = std::vector<std::pair<std::uint32_t, std::unique_ptr<BigFloat>>>;

// Converts count limbs of radix digits, least significant first, to an exact binary value. The top
// count - count/2 limbs are converted and multiplied by limbRadix^(count/2), and then the low half
// is added. Powers are cached by exponent for the whole conversion and held behind unique_ptr, so
// `power` stays valid while recursive calls append to the vector.
int fromRadixRecursive(bf_t* result, limb_t const* limbs, std::uint32_t count, limb_t limbRadix,
                       PowerCache& powers) {
  // Precondition: count >= 1, since bf_integer_from_radix handles an empty array itself.
  if (count == 1) return bf_set_ui(result, limbs[0]);
  std::uint32_t const low = count / 2;
  BigFloat* power = nullptr;
  for (auto& entry : powers) {
    if (entry.first == low) power = entry.second.get();
  }
  int status = 0;
  if (power == nullptr) {
    power = powers.emplace_back(low, std::make_unique<BigFloat>()).second.get();
    status |= bf_pow_ui_ui(power->get(), limbRadix, low, BF_PREC_INF, 0);
  }
  BigFloat high;
  BigFloat lowValue;
  status |= fromRadixRecursive(high.get(), limbs + low, count - low, limbRadix, powers);
  status |= fromRadixRecursive(lowValue.get(), limbs, low, limbRadix, powers);
  status |= bf_mul(result, high.get(), power->get(), BF_PREC_INF, 0);
  status |= bf_add(result, result, lowValue.get(), BF_PREC_INF, 0);
  return status;
}

}  // namespace

// Approximates a x log2(radix), or a / log2(radix) when inverse is set, rounded up when ceiling is
// set and down otherwise. Power-of-two radixes are handled with exact integer arithmetic.
std::int64_t bf_mul_log2_radix(std::int64_t a, int radix, bool inverse, bool ceiling) {
  if (isPowerOfTwo(radix)) {
    int const bitsPerDigit = std::countr_zero(static_cast<unsigned>(radix));
    if (!inverse) return a * bitsPerDigit;
    std::int64_t quotient = a / bitsPerDigit;
    std::int64_t const remainder = a % bitsPerDigit;
    if (remainder != 0) {
      // Turns truncating division into ceiling or floor. Example: radix 8, a = -7 with floor gives
      // -7 / 3 = -2 with remainder -1, so the result becomes -3.
      if (ceiling && remainder > 0) ++quotient;
      if (!ceiling && remainder < 0) --quotient;
    }
    return quotient;
  }
  bool const negative = a < 0;
  std::uint64_t const magnitude =
      negative ? static_cast<std::uint64_t>(-a) : static_cast<std::uint64_t>(a);
  std::uint64_t truncated = 0;
  if (!inverse) {
    // The table factor is applied to |a| and truncated; the sign is restored at the end.
    truncated = (magnitude * log2_radix[radix - 2]) >> 29;
  } else {
    std::uint64_t const high = magnitude * inv_log2_radix[radix - 2][0];
    std::uint64_t const low = magnitude * inv_log2_radix[radix - 2][1];
    truncated = (high + (low >> 32)) >> 31;
  }
  // Moves the truncated magnitude one step outward when the rounding direction points away from
  // zero: up for a positive ceiling, down for a negative floor.
  if (ceiling != negative) ++truncated;
  auto const result = static_cast<std::int64_t>(truncated);
  return negative ? -result : result;
}

// Each limb holds one limb radix worth of digits, least significant limb first; the power cache
// lives for this call only.
int bf_integer_from_radix(bf_t* result, limb_t const* limbs, std::uint32_t limb_count, int radix) {
  if (limb_count == 0) {
    bf_set_zero(result, 0);
    return 0;
  }
  PowerCache powers;
  int status = 0;
  try {
    status = fromRadixRecursive(result, limbs, limb_count, get_limb_radix(radix), powers);
  } catch (std::bad_alloc const&) {
    status = memoryError(result);
  }
  return status;
}

int bf_mul_pow_radix(bf_t* result, bf_t const* integer, int radix, std::int64_t exponent,
                     bf_prec_t precision, bf_flags_t flags) {
  // Special values, zero and a zero exponent need no scaling, only a rounded copy.
  if (!bf_is_finite(integer) || bf_is_zero(integer) || exponent == 0) {
    int const status = bf_set(result, integer);
    return status | bf_round(result, precision, flags);
  }
  std::uint64_t const magnitude =
      exponent < 0 ? static_cast<std::uint64_t>(-exponent) : static_cast<std::uint64_t>(exponent);
  // Infinite precision: a positive exponent is an exact product, while a negative one divides at
  // as many bits as the integer's limbs hold, rounding to nearest.
  if (precision == BF_PREC_INF) {
    BigFloat power;
    int status =
        bf_pow_ui_ui(power.get(), static_cast<std::uint64_t>(radix), magnitude, BF_PREC_INF, 0);
    if (exponent > 0) return status | bf_mul(result, integer, power.get(), BF_PREC_INF, 0);
    return status | bf_div(result, integer, power.get(),
                           std::max<bf_prec_t>(integer->limb_count * kLimbBits, 1), BF_RNDN);
  }
  bf_rnd_t const rounding = static_cast<bf_rnd_t>(flags & kRoundingMask);
  BigFloat scaled;
  std::int64_t extra = 16;
  int status = 0;
  bool powerFinite = true;
  for (;;) {
    std::int64_t const p1 = precision + extra;
    // q adds 2 ceilLog2(|exponent|) + 1 bits over p1, growing with the number of roundings in
    // bf_pow_ui_ui. For example, exponent 1000 has ceilLog2 10, so q = p1 + 21.
    std::int64_t const q = magnitude == 1 ? p1 + 1 : p1 + 2 * ceilLog2(magnitude) + 1;
    status =
        scaleOnce(scaled.get(), integer, radix, exponent, static_cast<bf_prec_t>(q), &powerFinite);
    if ((status & kStatusMemError) != 0) return memoryError(result);
    if (!powerFinite) break;
    // The loop stops when the scaled value is exact or its first p1 bits decide the rounding to
    // precision; otherwise the guard bits grow by half: 16, 24, 36 and so on.
    if ((status & kStatusInexact) == 0 || bf_can_round(scaled.get(), precision, rounding, p1)) {
      break;
    }
    extra += extra / 2;
  }
  if (!powerFinite) {
    // radix^|exponent| is beyond every exponent range: the result overflows or underflows.
    if (exponent > 0) return setOverflow(result, integer->sign, precision, flags);
    bf_set_zero(result, integer->sign);
    return kStatusUnderflow | kStatusInexact;
  }
  bf_move(result, scaled.get());
  int const rounded = bf_round(result, precision, flags);
  // An inexact scaling stays inexact even when the final rounding drops no bits.
  return rounded | (status & kStatusInexact);
}

int bf_convert_to_radix(bf_t* result, std::int64_t* exponent, bf_t const* value, int radix,
                        std::int64_t digitCount, bf_rnd_t rounding, bool fixedExponent) {
  // NaN, infinities and zeros are copied unchanged with exponent 0.
  if (!bf_is_finite(value) || bf_is_zero(value)) {
    *exponent = 0;
    return bf_set(result, value);
  }
  std::int64_t e =
      fixedExponent ? *exponent
                    : 1 + bf_mul_log2_radix(std::int64_t{value->exponent} - 1, radix, true, false);
  // e starts from a rounded-down estimate of the number of radix digits in the integer part, taken
  // from the binary exponent. digitBits is the bit count for digitCount digits, rounded up, plus
  // one.
  std::int64_t const digitBits = bf_mul_log2_radix(digitCount, radix, false, true) + 1;
  BigFloat limit;
  bool haveLimit = false;
  for (;;) {
    std::int64_t const k = digitCount - e;
    std::uint64_t const magnitude =
        k < 0 ? static_cast<std::uint64_t>(-k) : static_cast<std::uint64_t>(k);
    std::int64_t extra = 16;
    for (;;) {
      // p1 follows the same guard-bit rule as bf_mul_pow_radix, on top of digitBits.
      std::int64_t const p1 =
          extra + digitBits + (magnitude <= 1 ? 1 : 2 * ceilLog2(magnitude) + 1);
      bool powerFinite = true;
      int status = 0;
      // k = 0 needs no power, so the value is only rounded to p1 bits.
      if (k == 0) {
        status = bf_set(result, value);
        status |= bf_round(result, static_cast<bf_prec_t>(p1), kFlagsIntermediate);
      } else {
        status = scaleOnce(result, value, radix, k, static_cast<bf_prec_t>(p1), &powerFinite);
      }
      // A memory failure ends the conversion and returns that status alone.
      if ((status & kStatusMemError) != 0) return kStatusMemError;
      // Roundability is checked at result->exponent bits, i.e. to the integer part, because
      // bf_rint then rounds to an integer.
      if ((status & kStatusInexact) == 0 || !powerFinite ||
          bf_can_round(result, result->exponent, rounding, p1)) {
        break;
      }
      extra += extra / 2;
    }
    bf_rint(result, rounding);
    // With a caller-fixed exponent, the rounded integer is taken as it is, whatever its digit
    // count.
    if (fixedExponent) break;
    if (!haveLimit) {
      // The limit radix^digitCount is computed exactly once and kept across retries.
      bf_pow_ui_ui(limit.get(), static_cast<std::uint64_t>(radix),
                   static_cast<std::uint64_t>(digitCount), BF_PREC_INF, 0);
      haveLimit = true;
    }
    // A result below radix^digitCount has at most digitCount digits and is accepted. A result that
    // reaches the limit, such as 1000 for three decimal digits, means e was too low, so e grows by
    // one and the scaling is redone.
    if (bf_cmpu(result, limit.get()) < 0) break;
    ++e;
  }
  *exponent = e;
  return 0;
}

}  // namespace number
