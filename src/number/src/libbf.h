#pragma once

// Big binary floating-point numbers: a sign, a binary exponent and a mantissa of any length in
// 32-bit limbs, rounded after every operation to the precision and rounding mode the caller passes.
// Free functions over a plain structure; no operation throws (a failed allocation gives NaN and
// status kStatusMemError). Single-threaded: the allocation function and the context are
// process-wide.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace number {

using limb_t = std::uint32_t;
using dlimb_t = std::uint64_t;
using bf_prec_t = std::uint32_t;
using bf_flags_t = std::uint32_t;

// Value of a finite non-zero number: (-1)^sign x 0.M x 2^exponent, M being the limbs read as one
// binary fraction from the most significant (last) limb down. Finite non-zero values are normalised
// (top bit of the top limb set) and, after rounding, carry no zero limbs at the low end, so every
// value has one representation. Special values have no limbs.
struct bf_t {
  std::int32_t sign;
  std::int32_t exponent;
  std::uint32_t limb_count;
  limb_t* limbs;  // owned
};

inline constexpr int kLimbBits = 32;
inline constexpr std::int32_t kExpZero = INT32_MIN;
inline constexpr std::int32_t kExpInf = INT32_MAX - 1;
inline constexpr std::int32_t kExpNaN = INT32_MAX;
// A precision of this many bits makes an operation exact.
inline constexpr bf_prec_t BF_PREC_INF = 0x3fffffff;

enum bf_rnd_t : bf_flags_t {
  BF_RNDN = 0,   // to nearest, ties to even
  BF_RNDZ = 1,   // toward zero
  BF_RNDD = 2,   // toward minus infinity
  BF_RNDU = 3,   // toward plus infinity
  BF_RNDNA = 4,  // to nearest, ties away from zero
  BF_RNDA = 5,   // away from zero
  BF_RNDF = 6,   // faithful: either neighbour, always reported inexact
};
inline constexpr bf_flags_t kRoundingMask = 7;
// Below the minimum exponent the precision shrinks instead of the value flushing to zero.
inline constexpr bf_flags_t BF_FLAG_SUBNORMAL = 8;
// The precision counts bits after the binary point (rounding to an integer uses precision 0).
inline constexpr bf_flags_t BF_FLAG_RADPNT_PREC = 16;
inline constexpr int kExpBitsShift = 5;
// Exponent-range field value giving the widest range, [3 - 2^29, 2^29].
inline constexpr bf_flags_t kExpRangeWidest = 63u << kExpBitsShift;
// Flags of intermediate results: to nearest, widest exponent range (2016).
inline constexpr bf_flags_t kFlagsIntermediate = BF_RNDN | kExpRangeWidest;
// The exponent range field for a given count of exponent bits (11 for doubles).
constexpr bf_flags_t bf_set_exp_bits(int bits) { return static_cast<bf_flags_t>(29 - bits) << 5; }

inline constexpr int kStatusInvalidOp = 1;
inline constexpr int kStatusDivideByZero = 2;
inline constexpr int kStatusOverflow = 4;
inline constexpr int kStatusUnderflow = 8;
inline constexpr int kStatusInexact = 16;
inline constexpr int kStatusMemError = 32;

// realloc's contract; a size of 0 frees and returns null.
using bf_realloc_func_t = void* (*)(void* pointer, unsigned long size);
void bf_set_default_realloc_func(bf_realloc_func_t function);
void* bf_realloc(void* pointer, unsigned long size);

// Cached constants shared by all big floats.
struct bf_context_t {
  bf_t log2_cache;
  bf_prec_t log2_prec;
  bf_t spare_cache;
  bf_prec_t spare_prec;
};
extern bf_context_t bf_global_context;
extern std::uint64_t n_global_context_refs;
void bf_init_global_context();
void bf_end_global_context();
void bf_clear_cache(bf_context_t* context);

void bf_init(bf_t* value);
// Frees the limbs; the value becomes +0.
void bf_delete(bf_t* value);
int bf_resize(bf_t* value, std::uint32_t limb_count);

inline bool bf_is_nan(bf_t const* value) { return value->exponent == kExpNaN; }
inline bool bf_is_zero(bf_t const* value) { return value->exponent == kExpZero; }
inline bool bf_is_inf(bf_t const* value) { return value->exponent == kExpInf; }
inline bool bf_is_finite(bf_t const* value) { return value->exponent < kExpInf; }

int bf_set_ui(bf_t* result, std::uint64_t value);
int bf_set_si(bf_t* result, std::int64_t value);
int bf_set_float64(bf_t* result, double value);
void bf_set_nan(bf_t* result);
void bf_set_zero(bf_t* result, int sign);
void bf_set_inf(bf_t* result, int sign);
int bf_set(bf_t* result, bf_t const* source);
// The value limbs x 2^lowWeight (limbs least significant first, any top bits), rounded.
int bf_set_from_limbs(bf_t* result, limb_t const* limbs, std::uint32_t limb_count,
                      std::int64_t lowWeight, int sign, bf_prec_t precision, bf_flags_t flags);
void bf_move(bf_t* result, bf_t* source);

int bf_add(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags);
int bf_sub(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags);
int bf_mul(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags);
int bf_div(bf_t* result, bf_t const* a, bf_t const* b, bf_prec_t precision, bf_flags_t flags);
int bf_add_si(bf_t* result, bf_t const* a, std::int64_t b, bf_prec_t precision, bf_flags_t flags);
int bf_mul_si(bf_t* result, bf_t const* a, std::int64_t b, bf_prec_t precision, bf_flags_t flags);
// Multiplies by 2^shift exactly, then rounds.
int bf_mul_2exp(bf_t* result, std::int64_t shift, bf_prec_t precision, bf_flags_t flags);
int bf_sqrt(bf_t* result, bf_t const* a, bf_prec_t precision, bf_flags_t flags);
// Integer square root and remainder of a non-negative integer value.
int bf_sqrtrem(bf_t* root, bf_t* remainder, bf_t const* a);
int bf_pow_ui_ui(bf_t* result, std::uint64_t base, std::uint64_t exponent, bf_prec_t precision,
                 bf_flags_t flags);
int bf_const_log2(bf_t* result, bf_prec_t precision, bf_flags_t flags);

int bf_round(bf_t* value, bf_prec_t precision, bf_flags_t flags);
int bf_rint(bf_t* value, int rounding);
// Whether a value known to k correct bits rounds to p bits as the exact value would.
bool bf_can_round(bf_t const* value, std::int64_t p, bf_rnd_t rounding, std::int64_t k);

// 2 when either is NaN, else -1, 0 or 1; +0 equals -0.
int bf_cmp(bf_t const* a, bf_t const* b);
// Magnitudes only.
int bf_cmpu(bf_t const* a, bf_t const* b);
// The exponent of the lowest set bit (an integer has it at 0 or above); 0 without limbs.
std::int64_t bf_get_exp_min(bf_t const* value);
std::uint32_t bf_isqrt(std::uint32_t value);
limb_t get_bits(limb_t const* limbs, std::uint32_t limb_count, std::int64_t position);
limb_t get_limbz(bf_t const* value, std::uint32_t index);

// The value rounded to a double with the given mode (overflow gives an infinity or the largest
// double as the mode says).
int bf_get_float64(bf_t const* value, double* result, bf_rnd_t rounding);
// Whether the value is an integer of the 64-bit range; then stores it (two's complement for
// negatives when `isSigned`).
bool bf_get_int64(bf_t const* value, std::int64_t* result);
bool bf_get_uint64(bf_t const* value, std::uint64_t* result);

// Limb-array primitives, least significant limb first; they return the carry or borrow.
limb_t mp_add(limb_t* result, limb_t const* a, limb_t const* b, std::size_t count, limb_t carry);
limb_t mp_add_ui(limb_t* a, limb_t b, std::size_t count);
limb_t mp_sub(limb_t* result, limb_t const* a, limb_t const* b, std::size_t count, limb_t borrow);
limb_t mp_sub_ui(limb_t* a, limb_t b, std::size_t count);
void mp_mul(limb_t* result, limb_t const* a, std::size_t aCount, limb_t const* b,
            std::size_t bCount);
// Divides the `aCount` limbs of a (overwritten by the remainder) by the normalised divisor b (top
// bit set), writing aCount - bCount + 1 quotient limbs. Throws std::bad_alloc only.
void mp_divnorm(limb_t* quotient, limb_t* a, std::size_t aCount, limb_t const* b,
                std::size_t bCount);

// Allocation through the installable allocation function, for the temporaries of this library.
template <typename T>
struct BfAllocator {
  using value_type = T;
  BfAllocator() = default;
  template <typename U>
  BfAllocator(BfAllocator<U> const&) noexcept {}
  T* allocate(std::size_t count);
  void deallocate(T* pointer, std::size_t) noexcept { bf_realloc(pointer, 0); }
  friend bool operator==(BfAllocator const&, BfAllocator const&) { return true; }
};
using LimbVector = std::vector<limb_t, BfAllocator<limb_t>>;

// A bf_t that frees its limbs when it goes out of scope.
class BigFloat {
 public:
  BigFloat() { bf_init(&value_); }
  ~BigFloat() { bf_delete(&value_); }
  BigFloat(BigFloat const&) = delete;
  BigFloat& operator=(BigFloat const&) = delete;
  bf_t* get() { return &value_; }
  bf_t const* get() const { return &value_; }

 private:
  bf_t value_;
};

// Radix tables, indexed by radix - 2.
extern std::uint8_t const digits_per_limb_table[35];
extern std::uint32_t const log2_radix[35];
extern std::uint32_t const inv_log2_radix[35][2];
extern std::uint32_t const mp_pow_dec[10];
limb_t get_limb_radix(int radix);
std::int64_t bf_mul_log2_radix(std::int64_t a, int radix, bool inverse, bool ceiling);
int bf_integer_from_radix(bf_t* result, limb_t const* limbs, std::uint32_t limb_count, int radix);
int bf_mul_pow_radix(bf_t* result, bf_t const* integer, int radix, std::int64_t exponent,
                     bf_prec_t precision, bf_flags_t flags);
int bf_convert_to_radix(bf_t* result, std::int64_t* exponent, bf_t const* value, int radix,
                        std::int64_t digitCount, bf_rnd_t rounding, bool fixedExponent);

// Text reading (parser.cpp). Radix 0 means 10 unless a prefix says otherwise.
inline constexpr bf_flags_t BF_ATOF_NO_HEX = 1u << 16;
inline constexpr bf_flags_t BF_ATOF_BIN_OCT = 1u << 17;
inline constexpr bf_flags_t BF_ATOF_NO_NAN_INF = 1u << 18;
inline constexpr bf_flags_t BF_ATOF_EXPONENT = 1u << 19;
int bf_atof(bf_t* result, char const* text, char const** next, int radix, bf_prec_t precision,
            bf_flags_t flags);
int bf_atof_internal(bf_t* result, std::int64_t* exponent, char const* text, char const** next,
                     int radix, bf_prec_t precision, bf_flags_t flags);

// Text writing (formatter.cpp).
inline constexpr bf_flags_t BF_FTOA_FORMAT_FIXED = 0;
inline constexpr bf_flags_t BF_FTOA_FORMAT_FRAC = 1u << 16;
inline constexpr bf_flags_t BF_FTOA_FORMAT_FREE = 2u << 16;
inline constexpr bf_flags_t BF_FTOA_FORMAT_FREE_MIN = 3u << 16;
inline constexpr bf_flags_t BF_FTOA_FORMAT_MASK = 3u << 16;
inline constexpr bf_flags_t BF_FTOA_FORCE_EXP = 1u << 20;
inline constexpr bf_flags_t BF_FTOA_ADD_PREFIX = 1u << 21;
std::string bf_ftoa(bf_t const* value, int radix, bf_prec_t precision, bf_flags_t flags);
// Appends `count` radix digits of the non-negative integer `value`, with "." after the first
// `dotPosition` digits when that is below `count`.
void output_digits(std::string& text, bf_t const* value, int radix, std::int64_t count,
                   std::int64_t dotPosition);

}  // namespace number
