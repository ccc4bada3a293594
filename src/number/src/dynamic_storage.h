#pragma once

// The big-float payload of a Dynamic number: one 1000-bit binary float, rounded to nearest with
// ties to even after every operation. Each live payload holds one count of the shared big-float
// context, which is set up by the first payload and ended with the last.

#include <cstdint>
#include <string>

#include "corvane/number/number.h"
#include "libbf.h"

namespace number {

inline constexpr bf_prec_t kNumberPrecision = 1000;
inline constexpr bf_flags_t kNumberFlags = BF_RNDN;

// Allocation function of every limb array: realloc, with a size of 0 freeing.
void* my_bf_realloc(void* pointer, unsigned long size);

struct Number::DynamicStorage {
  // A zero.
  DynamicStorage();
  ~DynamicStorage();
  DynamicStorage(DynamicStorage const&) = delete;
  DynamicStorage& operator=(DynamicStorage const&) = delete;

  void assign(DynamicStorage const& other);
  // The value of a number text at the number precision; answers the status bits.
  int assign(char const* text);
  int assign(char const* text, unsigned long length);
  // Flips the sign; a NaN has none.
  void negate() {
    if (!bf_is_nan(&value)) value.sign ^= 1;
  }

  void add(DynamicStorage const& operand);
  void add(long operand);
  void add(unsigned long operand);
  void add(double operand);
  void sub(DynamicStorage const& operand);
  void sub(long operand);
  void sub(unsigned long operand);
  void sub(double operand);
  void mul(DynamicStorage const& operand);
  void mul(long operand);
  void mul(unsigned long operand);
  void mul(double operand);
  void div(DynamicStorage const& operand);
  void div(long operand);
  void div(unsigned long operand);
  void div(double operand);

  // bf_cmp: 2 when either is NaN.
  int compare(DynamicStorage const& operand) const;
  int compare(long operand) const;
  int compare(unsigned long operand) const;
  int compare(double operand) const;

  std::uint64_t hash() const;
  std::string dump() const;

  bf_t value;
  // Live payloads; the shared context lives while this is above 0.
  static std::uint64_t refCount_;
};

// Exact big-float forms of machine values; temporaries, taking no context count.
void setExact(bf_t* target, long value);
void setExact(bf_t* target, unsigned long value);
void setExact(bf_t* target, double value);

// Exact predicates and operations on big floats that the number value needs.
bool isBigInteger(bf_t const* value);
// Whether a is an integer multiple of b (false for a zero divisor, NaN or infinities).
bool isBigMultiple(bf_t const* a, bf_t const* b);
// The remainder of a / b with the quotient truncated toward zero (sign of a), exactly.
void bigRemainder(bf_t* result, bf_t const* a, bf_t const* b);

}  // namespace number
