/*
 * Stores a number as one of four kinds: a long, an unsigned long, a double, or a heap-allocated
 * DynamicStorage whose `value` is a big float. Parsed text becomes an integer or a double when one
 * holds it exactly, and a big float otherwise. Integer arithmetic runs in 128 bits and keeps the
 * receiver's kind while the result fits; otherwise the receiver widens to a big float, and any
 * operation with a big float widens the receiver first. Each assignment frees an owned
 * DynamicStorage before the kind changes, and a freed or moved-out number is left as Long 0.
 * Comparison, classification, conversion, hashing and printing all dispatch on `type_`.
 */
#include "corvane/number/number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "corvane/foundation/assert.h"
#include "dynamic_storage.h"
#include "formatter.h"
#include "parser.h"

namespace number {

// The five operations shared by `combine`, `computeExact`, `applyDouble` and `applyDynamic`.
enum class Number::Operation : std::uint8_t { Add, Sub, Mul, Div, Mod };

namespace {

// 128 bits hold any sum or difference of a long and an unsigned long exactly, and most of their
// products.
__extension__ typedef __int128 Int128;

constexpr char const* kSource = "src/number/src/number";
// The same seed is added in every hash branch, so equal values of different kinds hash alike.
constexpr std::uint64_t kHashSeed = 0x9e3779b9;
// Both bounds are exact doubles: 2^63 ends the signed 64-bit range and 2^64 ends the unsigned one.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

// Reached only when a switch over `type_` matches no case; the caller passes its own line for the
// report.
[[noreturn]] void badStorageType(int line) {
  corvane::unreachable("unknown storage type", kSource, line);
}

[[noreturn]] void throwCastError() { throw std::runtime_error("Cannot cast double to long"); }

[[noreturn]] void throwDivisionByZero() { throw std::domain_error("Division by zero"); }

// --- Text to machine values -------------------------------------------------------------------

enum class MachineKind { None, Long, ULong, Double };

// `kind` says which one field is meaningful; None sends the text to the big float.
struct MachineValue {
  MachineKind kind = MachineKind::None;
  long longValue = 0;
  unsigned long ulongValue = 0;
  double doubleValue = 0;
};

// The integer conversion of a whole text of sign and digits, without allocating.
MachineValue convertInteger(NumberParser const& parser, char const* end) {
  MachineValue result;
  if (parser.integralEnd != end) return result;  // "1." or "1e+": not wholly an integer
  // Digits accumulate with overflow checks: "18446744073709551616" (2^64) gets to
  // 1844674407370955161 x 10 = 18446744073709551610, and adding 6 overflows, so the text falls
  // back to the big float.
  std::uint64_t magnitude = 0;
  for (char const* position = parser.integralBegin; position != end; ++position) {
    auto const digit = static_cast<std::uint64_t>(*position - '0');
    if (__builtin_mul_overflow(magnitude, std::uint64_t{10}, &magnitude) ||
        __builtin_add_overflow(magnitude, digit, &magnitude)) {
      return result;
    }
  }
  if (parser.negative != 0) {
    // A negative magnitude of up to 2^63 is allowed because -2^63 is the smallest long. ~magnitude
    // + 1 negates in unsigned arithmetic with no signed overflow: magnitude 5 gives 2^64 - 5,
    // which casts to -5, and 2^63 casts to the smallest long.
    if (magnitude > std::uint64_t{1} << 63) return result;
    result.kind = MachineKind::Long;
    result.longValue = static_cast<long>(~magnitude + 1);
  } else {
    // Every non-negative integer text becomes ULong, so "7" is stored as ULong 7.
    result.kind = MachineKind::ULong;
    result.ulongValue = magnitude;
  }
  return result;
}

// The correctly rounded double of the whole text; none when it overflows or loses range below the
// normal doubles (those go to the exact big float).
MachineValue convertDouble(char const* begin, char const* end) {
  MachineValue result;
  if (*begin == '+') ++begin;  // from_chars takes no plus sign
  double value = 0;
  // from_chars rounds to the nearest double; the whole text has to be consumed.
  auto const [next, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || next != end) return result;
  double const magnitude = std::fabs(value);
  // A value too large for a double goes to the big float.
  if (std::isinf(magnitude)) return result;
  // A non-zero result below the smallest normal double has lost precision, so it goes to the big
  // float.
  if (magnitude < std::numeric_limits<double>::min()) {
    // Zero is fine only when every digit is zero.
    if (magnitude != 0) return result;
    // When the double is zero, the scan stops at the exponent marker and looks for non-zero
    // mantissa digits, so "0.0e5" stays a double zero while "1e-400", which rounded to zero, goes
    // to the big float.
    for (char const* position = begin; position != end && *position != 'e' && *position != 'E';
         ++position) {
      if (*position >= '1' && *position <= '9') return result;
    }
  }
  result.kind = MachineKind::Double;
  result.doubleValue = value;
  return result;
}

MachineValue convertMachine(NumberParser const& parser, char const* begin, char const* end) {
  // More than 20 counted digits always mean the big float. 2^64 - 1 has exactly 20, so it still
  // reaches the integer check.
  if (parser.digitsCount() > 20) return {};
  // Text with neither a fraction nor an exponent takes the integer path; everything else is tried
  // as a double.
  if (parser.fractionBegin == nullptr && parser.exponentBegin == nullptr) {
    return convertInteger(parser, end);
  }
  return convertDouble(begin, end);
}

// --- Exact integer arithmetic -------------------------------------------------------------------

using IntegerOp = Number::Operation;

// Computes exactly; false when the result needs more than 128 bits.
bool computeExact(IntegerOp op, Int128 a, Int128 b, Int128& result) {
  // Operands come from long or unsigned long, so Add and Sub cannot overflow 128 bits. Mul can,
  // for example 2^64 - 1 squared, so its overflow is checked. Div truncates toward zero (7 / 2 =
  // 3, -7 / 2 = -3), and Mod takes the dividend's sign (-7 % 2 = -1).
  switch (op) {
    case IntegerOp::Add:
      result = a + b;
      return true;
    case IntegerOp::Sub:
      result = a - b;
      return true;
    case IntegerOp::Mul:
      return !__builtin_mul_overflow(a, b, &result);
    case IntegerOp::Div:
      // A zero divisor throws before `result` is written, so the caller's value stays unchanged.
      if (b == 0) throwDivisionByZero();
      result = a / b;
      return true;
    case IntegerOp::Mod:
      if (b == 0) throwDivisionByZero();
      result = a % b;
      return true;
  }
  return false;
}

constexpr Int128 kLongMin = std::numeric_limits<long>::min();
constexpr Int128 kLongMax = std::numeric_limits<long>::max();
constexpr Int128 kULongMax = std::numeric_limits<unsigned long>::max();

// Compares an integer with a double by exact value; 2 when the double is NaN.
int compareIntegerDouble(Int128 integer, double value) {
  if (std::isnan(value)) return 2;
  if (value >= kTwoTo64) return -1;
  if (value < -kTwoTo63) return 1;
  double const whole = std::trunc(value);
  auto const wholeInteger = static_cast<Int128>(whole);
  if (integer != wholeInteger) return integer < wholeInteger ? -1 : 1;
  double const fraction = value - whole;
  return fraction > 0 ? -1 : (fraction < 0 ? 1 : 0);
}

// Truncates toward zero into 64 bits, so 3.7 hashes like 3. The encoding matches the integer
// hashes: -5.0 becomes int64 -5, the same as Long -5.
std::uint64_t hashDouble(double value) {
  std::uint64_t truncated = 0;
  // NaN and every value below -2^63 share one hash with the top bit set.
  if (std::isnan(value) || value < -kTwoTo63) {
    truncated = std::uint64_t{1} << 63;
  } else if (value >= kTwoTo64) {
    truncated = 0;
  } else if (value < kTwoTo63) {
    truncated = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
  } else {
    // In [2^63, 2^64) the double cannot convert to int64. Subtracting 2^63 is exact, and setting
    // the top bit again gives the same bits as the ULong of that value.
    truncated = static_cast<std::uint64_t>(value - kTwoTo63) | (std::uint64_t{1} << 63);
  }
  return kHashSeed + truncated;
}

}  // namespace

// --- Construction
// -----------------------------------------------------------------------------------

Number::Number(char const* text) : Number() {
  // The length comes from a scan to the terminating NUL.
  char const* end = text;
  while (*end != '\0') ++end;
  // The constructors pass true, so bad text throws; `parse` passes false and gets a result it can
  // test.
  assignText(text, end, true);
}

Number::Number(char const* text, unsigned long length) : Number() {
  assignText(text, text + length, true);
}

Number::Number(std::string const& text) : Number() {
  assignText(text.data(), text.data() + text.size(), true);
}

Number::Number(std::string_view text) : Number() {
  assignText(text.data(), text.data() + text.size(), true);
}

// Builds a default Number in place and fills it; a parse failure gives nullopt instead of an
// exception.
std::optional<Number> Number::parse(char const* text, unsigned long length) {
  std::optional<Number> result(std::in_place);
  if (!result->assignText(text, text + length, false)) return std::nullopt;
  return result;
}

std::optional<Number> Number::parse(std::string_view text) {
  return parse(text.data(), text.size());
}

// The parser's error either throws through the parser or returns false. Text that a machine kind
// can hold is assigned through the scalar assignment operators. Anything else is read by
// DynamicStorage::assign, and only its memory-error status counts as failure.
bool Number::assignText(char const* begin, char const* end, bool throwing) {
  NumberParser parser;
  parser.parse(begin, end);
  if (parser.error != 0) {
    if (throwing) parser.throwOnError();
    return false;
  }
  MachineValue const machine = convertMachine(parser, begin, end);
  switch (machine.kind) {
    case MachineKind::Long:
      *this = machine.longValue;
      return true;
    case MachineKind::ULong:
      *this = machine.ulongValue;
      return true;
    case MachineKind::Double:
      *this = machine.doubleValue;
      return true;
    case MachineKind::None:
      break;
  }
  auto* storage = new DynamicStorage();
  int const status = storage->assign(begin, static_cast<unsigned long>(end - begin));
  if ((status & kStatusMemError) != 0) {
    // The storage is freed here on failure, since ownership passes to this number only at
    // `setDynamic`.
    delete storage;
    if (throwing) throw std::runtime_error("Invalid number format");
    return false;
  }
  setDynamic(storage);
  return true;
}

// Copying and moving start from the default value and then reuse the assignment operators.
Number::Number(Number const& other) : Number() { *this = other; }

Number::Number(Number&& other) noexcept : Number() { *this = std::move(other); }

Number::~Number() { releaseDynamic(); }

// Frees any big float and leaves Long 0.
void Number::destroy() noexcept {
  releaseDynamic();
  type_ = StorageType::Long;
  long_ = 0;
}

// After the delete the kind is reset to Long 0, so a later release or the destructor does not free
// the storage again.
void Number::releaseDynamic() noexcept {
  if (type_ == StorageType::Dynamic) {
    delete dynamic_;
    type_ = StorageType::Long;
    long_ = 0;
  }
}

// Takes ownership of `storage`; the big float owned before is freed first.
void Number::setDynamic(DynamicStorage* storage) noexcept {
  releaseDynamic();
  type_ = StorageType::Dynamic;
  dynamic_ = storage;
}

// Widens the current scalar into a new big float with `setExact`; a number that is already Dynamic
// is left as it is. The scalar is read before `setDynamic` changes the kind.
void Number::makeDynamic() {
  switch (type_) {
    case StorageType::Long: {
      auto* storage = new DynamicStorage();
      setExact(&storage->value, long_);
      setDynamic(storage);
      return;
    }
    case StorageType::ULong: {
      auto* storage = new DynamicStorage();
      setExact(&storage->value, ulong_);
      setDynamic(storage);
      return;
    }
    case StorageType::Double: {
      auto* storage = new DynamicStorage();
      setExact(&storage->value, double_);
      setDynamic(storage);
      return;
    }
    case StorageType::Dynamic:
      return;
  }
  badStorageType(__LINE__);
}

// --- Assignment
// ------------------------------------------------------------------------------------

Number& Number::operator=(long value) noexcept {
  // A ULong receiver stays ULong for a non-negative value (assigning 5L gives ULong 5); only a
  // negative value makes it Long.
  releaseDynamic();
  if (type_ == StorageType::ULong && value >= 0) {
    ulong_ = static_cast<unsigned long>(value);
  } else {
    type_ = StorageType::Long;
    long_ = value;
  }
  return *this;
}

Number& Number::operator=(unsigned long value) noexcept {
  releaseDynamic();
  type_ = StorageType::ULong;
  ulong_ = value;
  return *this;
}

Number& Number::operator=(double value) noexcept {
  releaseDynamic();
  type_ = StorageType::Double;
  double_ = value;
  return *this;
}

// Self-assignment returns early. A Dynamic source copies into the receiver's own storage when it
// has one, or into a new one.
Number& Number::operator=(Number const& other) {
  if (this == &other) return *this;
  switch (other.type_) {
    case StorageType::Long:
      return *this = other.long_;
    case StorageType::ULong:
      return *this = other.ulong_;
    case StorageType::Double:
      return *this = other.double_;
    case StorageType::Dynamic:
      if (type_ != StorageType::Dynamic) setDynamic(new DynamicStorage());
      dynamic_->assign(*other.dynamic_);
      return *this;
  }
  badStorageType(__LINE__);
}

// Scalars are copied. A big float moves by pointer, and the source drops to Long 0 so that its
// destructor does not free the storage.
Number& Number::operator=(Number&& other) noexcept {
  if (this == &other) return *this;
  if (other.type_ != StorageType::Dynamic) {
    switch (other.type_) {
      case StorageType::Long:
        return *this = other.long_;
      case StorageType::ULong:
        return *this = other.ulong_;
      default:
        return *this = other.double_;
    }
  }
  setDynamic(other.dynamic_);
  other.type_ = StorageType::Long;
  other.long_ = 0;
  return *this;
}

// --- Arithmetic
// ------------------------------------------------------------------------------------

Number Number::operator+() const { return *this; }

// The result starts as a copy, so each case changes only what differs from the receiver.
Number Number::operator-() const {
  Number result(*this);
  switch (type_) {
    case StorageType::Long:
      // Negating the smallest long overflows long, so the copy widens to a big float and negates
      // there.
      if (long_ == std::numeric_limits<long>::min()) {
        result.makeDynamic();
        result.dynamic_->negate();
      } else {
        result.long_ = -long_;
      }
      return result;
    case StorageType::ULong:
      // ULong values up to 2^63 negate into a Long by two's complement (2^63 gives the smallest
      // long); larger ones widen to the big float.
      if (ulong_ <= std::uint64_t{1} << 63) {
        result.type_ = StorageType::Long;
        result.long_ = static_cast<long>(~ulong_ + 1);
      } else {
        result.makeDynamic();
        result.dynamic_->negate();
      }
      return result;
    case StorageType::Double:
      result.double_ = -double_;
      return result;
    case StorageType::Dynamic:
      result.dynamic_->negate();
      return result;
  }
  badStorageType(__LINE__);
}

namespace {

// Sends the operation to the DynamicStorage member that performs it. For Mod, the operand first
// becomes a big-float divisor (copied from a big float, or converted with `setExact`), and
// `bigRemainder` then works in place.
template <typename T>
void applyDynamic(Number::DynamicStorage& storage, IntegerOp op, T const& operand) {
  switch (op) {
    case IntegerOp::Add:
      storage.add(operand);
      return;
    case IntegerOp::Sub:
      storage.sub(operand);
      return;
    case IntegerOp::Mul:
      storage.mul(operand);
      return;
    case IntegerOp::Div:
      storage.div(operand);
      return;
    case IntegerOp::Mod: {
      BigFloat divisor;
      if constexpr (std::is_same_v<T, Number::DynamicStorage>) {
        bf_set(divisor.get(), &operand.value);
      } else {
        setExact(divisor.get(), operand);
      }
      bigRemainder(&storage.value, &storage.value, divisor.get());
      return;
    }
  }
}

// Double arithmetic follows IEEE rules: division by zero gives an infinity or NaN without
// throwing, unlike the integer path, and fmod takes the sign of the dividend.
double applyDouble(IntegerOp op, double a, double b) {
  switch (op) {
    case IntegerOp::Add:
      return a + b;
    case IntegerOp::Sub:
      return a - b;
    case IntegerOp::Mul:
      return a * b;
    case IntegerOp::Div:
      return a / b;
    case IntegerOp::Mod:
      return std::fmod(a, b);
  }
  return a;
}

}  // namespace

// Integers combine exactly: the receiver keeps its kind when the result fits it, a ULong receiver
// turns Long for a negative result, and anything else widens to the big float.
template <typename T>
Number& Number::combine(Operation operation, T operand) {
  // A double operand turns an integer receiver into Double after converting it to double, which
  // rounds integers above 2^53. A big-float receiver stays a big float.
  if constexpr (std::is_same_v<T, double>) {
    switch (type_) {
      case StorageType::Long:
        double_ = applyDouble(operation, static_cast<double>(long_), operand);
        type_ = StorageType::Double;
        return *this;
      case StorageType::ULong:
        double_ = applyDouble(operation, static_cast<double>(ulong_), operand);
        type_ = StorageType::Double;
        return *this;
      case StorageType::Double:
        double_ = applyDouble(operation, double_, operand);
        return *this;
      case StorageType::Dynamic:
        applyDynamic(*dynamic_, operation, operand);
        return *this;
    }
  } else {
    Int128 receiver = 0;
    switch (type_) {
      case StorageType::Long:
        receiver = long_;
        break;
      case StorageType::ULong:
        receiver = ulong_;
        break;
      case StorageType::Double:
        // A Double receiver stays Double; the integer operand is converted to double.
        double_ = applyDouble(operation, double_, static_cast<double>(operand));
        return *this;
      case StorageType::Dynamic:
        applyDynamic(*dynamic_, operation, operand);
        return *this;
    }
    Int128 result = 0;
    // For example, Long -1 plus ULong operand 2^64 - 1 is 2^64 - 2, which fits neither long nor a
    // Long receiver, so it widens. ULong 3 minus 5 is -2 and turns Long. A failed product check
    // also lands at `makeDynamic`.
    if (computeExact(operation, receiver, static_cast<Int128>(operand), result)) {
      bool const fitsLong = result >= kLongMin && result <= kLongMax;
      if (type_ == StorageType::Long && fitsLong) {
        long_ = static_cast<long>(result);
        return *this;
      }
      if (type_ == StorageType::ULong && result >= 0 && result <= kULongMax) {
        ulong_ = static_cast<unsigned long>(result);
        return *this;
      }
      if (type_ == StorageType::ULong && result < 0 && fitsLong) {
        type_ = StorageType::Long;
        long_ = static_cast<long>(result);
        return *this;
      }
    }
    // The big float repeats the operation from the receiver's own value, which `computeExact` left
    // unchanged.
    makeDynamic();
    applyDynamic(*dynamic_, operation, operand);
    return *this;
  }
  badStorageType(__LINE__);
}

// A big-float operand widens the receiver first, so any operation with a big float gives a big
// float.
Number& Number::combineNumber(Operation operation, Number const& operand) {
  switch (operand.type_) {
    case StorageType::Long:
      return combine(operation, operand.long_);
    case StorageType::ULong:
      return combine(operation, operand.ulong_);
    case StorageType::Double:
      return combine(operation, operand.double_);
    case StorageType::Dynamic:
      makeDynamic();
      applyDynamic(*dynamic_, operation, *operand.dynamic_);
      return *this;
  }
  badStorageType(__LINE__);
}

Number& Number::operator+=(long value) { return combine(Operation::Add, value); }
Number& Number::operator+=(unsigned long value) { return combine(Operation::Add, value); }
Number& Number::operator+=(double value) { return combine(Operation::Add, value); }
Number& Number::operator+=(Number const& value) { return combineNumber(Operation::Add, value); }
Number& Number::operator-=(long value) { return combine(Operation::Sub, value); }
Number& Number::operator-=(unsigned long value) { return combine(Operation::Sub, value); }
Number& Number::operator-=(double value) { return combine(Operation::Sub, value); }
Number& Number::operator-=(Number const& value) { return combineNumber(Operation::Sub, value); }
Number& Number::operator*=(long value) { return combine(Operation::Mul, value); }
Number& Number::operator*=(unsigned long value) { return combine(Operation::Mul, value); }
Number& Number::operator*=(double value) { return combine(Operation::Mul, value); }
Number& Number::operator*=(Number const& value) { return combineNumber(Operation::Mul, value); }
Number& Number::operator/=(long value) { return combine(Operation::Div, value); }
Number& Number::operator/=(unsigned long value) { return combine(Operation::Div, value); }
Number& Number::operator/=(double value) { return combine(Operation::Div, value); }
Number& Number::operator/=(Number const& value) { return combineNumber(Operation::Div, value); }
Number& Number::operator%=(long value) { return combine(Operation::Mod, value); }
Number& Number::operator%=(unsigned long value) { return combine(Operation::Mod, value); }
Number& Number::operator%=(double value) { return combine(Operation::Mod, value); }
Number& Number::operator%=(Number const& value) { return combineNumber(Operation::Mod, value); }

// --- Comparison
// ------------------------------------------------------------------------------------

namespace {

int compareIntegers(Int128 a, Int128 b) { return a < b ? -1 : (a > b ? 1 : 0); }

int compareDoubles(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return 2;
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

// Results are -1, 0 or 1 for receiver below, equal or above, and 2 when unordered.
// `compareIntegerDouble` orders the integer against the double, so its result is negated here,
// keeping 2 for NaN.
int Number::compare(long value) const {
  switch (type_) {
    case StorageType::Long:
      return compareIntegers(long_, value);
    case StorageType::ULong:
      return compareIntegers(ulong_, value);
    case StorageType::Double: {
      int const order = compareIntegerDouble(value, double_);
      return order == 2 ? 2 : -order;
    }
    case StorageType::Dynamic:
      return dynamic_->compare(value);
  }
  badStorageType(__LINE__);
}

int Number::compare(unsigned long value) const {
  switch (type_) {
    case StorageType::Long:
      return compareIntegers(long_, value);
    case StorageType::ULong:
      return compareIntegers(ulong_, value);
    case StorageType::Double: {
      int const order = compareIntegerDouble(value, double_);
      return order == 2 ? 2 : -order;
    }
    case StorageType::Dynamic:
      return dynamic_->compare(value);
  }
  badStorageType(__LINE__);
}

int Number::compare(double value) const {
  switch (type_) {
    case StorageType::Long:
      return compareIntegerDouble(long_, value);
    case StorageType::ULong:
      return compareIntegerDouble(ulong_, value);
    case StorageType::Double:
      return compareDoubles(double_, value);
    case StorageType::Dynamic:
      return dynamic_->compare(value);
  }
  badStorageType(__LINE__);
}

// A big-float argument with a scalar receiver swaps the operands, making the big float the
// receiver, and negates the order.
int Number::compare(Number const& value) const {
  switch (value.type_) {
    case StorageType::Long:
      return compare(value.long_);
    case StorageType::ULong:
      return compare(value.ulong_);
    case StorageType::Double:
      return compare(value.double_);
    case StorageType::Dynamic:
      if (type_ == StorageType::Dynamic) return dynamic_->compare(*value.dynamic_);
      return -value.compare(*this);
  }
  badStorageType(__LINE__);
}

// --- Classification ------------------------------------------------------------------------------

bool Number::isInteger() const {
  switch (type_) {
    case StorageType::Long:
    case StorageType::ULong:
      return true;
    case StorageType::Double:
      // A double is an integer when it is finite and ceil equals floor; NaN and infinities are
      // not.
      return std::isfinite(double_) && std::ceil(double_) == std::floor(double_);
    case StorageType::Dynamic:
      return isBigInteger(&dynamic_->value);
  }
  badStorageType(__LINE__);
}

bool Number::isNaN() const {
  switch (type_) {
    case StorageType::Long:
    case StorageType::ULong:
      return false;
    case StorageType::Double:
      return std::isnan(double_);
    case StorageType::Dynamic:
      return bf_is_nan(&dynamic_->value);
  }
  badStorageType(__LINE__);
}

bool Number::isInfinity() const {
  switch (type_) {
    case StorageType::Long:
    case StorageType::ULong:
      return false;
    case StorageType::Double:
      return std::isinf(double_);
    case StorageType::Dynamic:
      return bf_is_inf(&dynamic_->value);
  }
  badStorageType(__LINE__);
}

// Not the negation of `isInteger`: a Double is always a float, even 3.0, while a big float counts
// as one only when it is not an integer.
bool Number::isFloat() const {
  switch (type_) {
    case StorageType::Long:
    case StorageType::ULong:
      return false;
    case StorageType::Double:
      return true;
    case StorageType::Dynamic:
      return !isBigInteger(&dynamic_->value);
  }
  badStorageType(__LINE__);
}

// A NaN double converts to true, since NaN != 0.
Number::operator bool() const {
  switch (type_) {
    case StorageType::Long:
      return long_ != 0;
    case StorageType::ULong:
      return ulong_ != 0;
    case StorageType::Double:
      return double_ != 0;
    case StorageType::Dynamic:
      return !bf_is_zero(&dynamic_->value);
  }
  badStorageType(__LINE__);
}

// --- Multiple-of
// -------------------------------------------------------------------------------------

namespace {

// A zero divisor gives false, and zero is a multiple of any non-zero divisor. Int128 keeps the
// smallest long % -1 from overflowing.
bool isIntegerMultiple(Int128 value, Int128 divisor) {
  return divisor != 0 && value % divisor == 0;
}

// Tests whether the quotient's fractional part is below machine epsilon; 7.5 / 2.5 = 3 gives fmod
// 0, so true.
bool isDoubleMultiple(double value, double divisor) {
  if (divisor == 0 || !std::isfinite(value) || !std::isfinite(divisor)) return false;
  return std::fabs(std::fmod(value / divisor, 1.0)) < std::numeric_limits<double>::epsilon();
}

}  // namespace

// Scalar divisors are wrapped in a Number and take the general path.
bool Number::isMultipleOf(long divisor) const { return isMultipleOf(Number(divisor)); }
bool Number::isMultipleOf(unsigned long divisor) const { return isMultipleOf(Number(divisor)); }
bool Number::isMultipleOf(double divisor) const { return isMultipleOf(Number(divisor)); }

// Two integer kinds are tested exactly in 128 bits, and other pairs without a big float go through
// doubles. Once either side is a big float, both are converted to big floats and `isBigMultiple`
// decides.
bool Number::isMultipleOf(Number const& divisor) const {
  bool const integerReceiver = type_ == StorageType::Long || type_ == StorageType::ULong;
  bool const integerDivisor =
      divisor.type_ == StorageType::Long || divisor.type_ == StorageType::ULong;
  if (integerReceiver && integerDivisor) {
    Int128 const value = type_ == StorageType::Long ? Int128{long_} : Int128{ulong_};
    Int128 const by =
        divisor.type_ == StorageType::Long ? Int128{divisor.long_} : Int128{divisor.ulong_};
    return isIntegerMultiple(value, by);
  }
  if (type_ != StorageType::Dynamic && divisor.type_ != StorageType::Dynamic) {
    return isDoubleMultiple(toDouble(), divisor.toDouble());
  }
  auto exactValue = [](bf_t* target, Number const& number) {
    switch (number.type_) {
      case StorageType::Long:
        setExact(target, number.long_);
        return;
      case StorageType::ULong:
        setExact(target, number.ulong_);
        return;
      case StorageType::Double:
        setExact(target, number.double_);
        return;
      case StorageType::Dynamic:
        bf_set(target, &number.dynamic_->value);
        return;
    }
    badStorageType(__LINE__);
  };
  BigFloat value;
  BigFloat by;
  exactValue(value.get(), *this);
  exactValue(by.get(), divisor);
  return isBigMultiple(value.get(), by.get());
}

// --- Conversions
// --------------------------------------------------------------------------------------

long Number::toLong() const {
  switch (type_) {
    case StorageType::Long:
      return long_;
    case StorageType::ULong:
      return static_cast<long>(ulong_);
    case StorageType::Double:
      // A Double receiver always throws, whatever its value.
      throwCastError();
    case StorageType::Dynamic: {
      std::int64_t result = 0;
      // The big float has to pass `bf_get_int64` (an integer in range), or the cast throws.
      if (!bf_get_int64(&dynamic_->value, &result)) throwCastError();
      return result;
    }
  }
  badStorageType(__LINE__);
}

unsigned long Number::toULong() const {
  switch (type_) {
    case StorageType::Long:
      return static_cast<unsigned long>(long_);
    case StorageType::ULong:
      return ulong_;
    case StorageType::Double:
      throwCastError();
    case StorageType::Dynamic: {
      std::uint64_t result = 0;
      if (!bf_get_uint64(&dynamic_->value, &result)) throwCastError();
      return result;
    }
  }
  badStorageType(__LINE__);
}

double Number::toDouble() const {
  switch (type_) {
    case StorageType::Long:
      return static_cast<double>(long_);
    case StorageType::ULong:
      return static_cast<double>(ulong_);
    case StorageType::Double:
      return double_;
    case StorageType::Dynamic: {
      double result = 0;
      // A big float rounds to the nearest double, ties to even.
      bf_get_float64(&dynamic_->value, &result, BF_RNDN);
      return result;
    }
  }
  badStorageType(__LINE__);
}

// Returns a copy widened to a big float; the receiver stays as it is.
Number Number::toBigFloat() const {
  Number result(*this);
  result.makeDynamic();
  return result;
}

// --- Text and hashing
// ----------------------------------------------------------------------------------

std::string Number::string(unsigned long precision) const {
  // `NumberFormatter` writes the text with the given precision.
  std::string text;
  NumberFormatter(*this, precision).print(text);
  return text;
}

namespace {

// The digits before any exponent, leading zeros included, as the number grammar counts them.
std::size_t mantissaDigits(std::string_view text) {
  // Sign and point are skipped: "-0.000123" counts 7 digits.
  std::size_t count = 0;
  for (char const c : text) {
    if (c == 'e' || c == 'E') break;
    count += (c >= '0' && c <= '9') ? 1 : 0;
  }
  return count;
}

// A positional text ("-0.000123") in exponent form with its significant digits only ("-1.23e-4").
std::string exponentForm(std::string_view text) {
  std::string result;
  if (!text.empty() && text[0] == '-') {
    result += '-';
    text.remove_prefix(1);
  }
  // For "120.5", point is 3 and digits "1205" have no leading zero, so the exponent is 3 - 0 - 1 =
  // 2, giving "1.205e2".
  std::size_t const point = std::min(text.find('.'), text.size());
  std::string digits(text.substr(0, point));
  if (point < text.size()) digits.append(text.substr(point + 1));
  std::size_t const leading = std::min(digits.find_first_not_of('0'), digits.size());
  auto const exponent = static_cast<long>(point) - static_cast<long>(leading) - 1;
  digits.erase(0, leading);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // An all-zero text such as "0" or "-0.00" comes back as "0", keeping the sign.
  if (digits.empty()) return result + "0";
  result += digits[0];
  if (digits.size() > 1) {
    result += '.';
    result.append(digits, 1);
  }
  result += 'e';
  result += std::to_string(exponent);
  return result;
}

// Zeros added to the mantissa until it has `digits` digits, so that the text reads as a big float.
void padMantissa(std::string& text, std::size_t digits) {
  // For "1e5", the mantissa has 1 digit and no point, so ".00000000000000000000" is inserted
  // before the 'e', giving 21 digits. "0.1" keeps its point and gets 19 zeros.
  std::size_t const exponent = std::min(text.find_first_of("eE"), text.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < exponent; ++i) count += (text[i] >= '0' && text[i] <= '9') ? 1 : 0;
  std::string padding;
  if (text.find('.') >= exponent) padding += '.';
  if (count < digits) padding.append(digits - count, '0');
  text.insert(exponent, padding);
}

}  // namespace

std::string Number::shortestString() const {
  std::string text;
  NumberFormatter(*this, 0).printShortest(text);
  // The reader takes 21 or more digits, leading zeros included, for a big float: a small double
  // printed positionally ("0.00022255252555525255") would come back as another value.
  if (type_ == StorageType::Double && mantissaDigits(text) > 20) return exponentForm(text);
  // Integers and small-mantissa doubles come back as printed, and so do NaN and infinite big
  // floats.
  if (type_ != StorageType::Dynamic || isNaN() || isInfinity()) return text;
  // A text of at most twenty digits reads back as a machine number when one can hold it; when that
  // number is not exactly this big float (0.1 written with 21 digits), zeros up to 21 digits keep
  // the text in the big-float form.
  std::optional<Number> const back = parse(text);
  if (back && back->compare(*this) == 0) return text;
  padMantissa(text, 21);
  return text;
}

// Long and ULong share one formula, so Long 5 and ULong 5 hash alike, and both match `hashDouble`
// of 5.0.
std::uint64_t Number::hash() const {
  switch (type_) {
    case StorageType::Long:
      return kHashSeed + static_cast<std::uint64_t>(long_);
    case StorageType::ULong:
      return kHashSeed + ulong_;
    case StorageType::Double:
      return hashDouble(double_);
    case StorageType::Dynamic: {
      // Values that an integer or a double also holds hash as those, so equal numbers of different
      // kinds hash alike.
      bf_t const* value = &dynamic_->value;
      std::int64_t signedValue = 0;
      std::uint64_t unsignedValue = 0;
      // The signed check comes first, so a negative big float hashes like the Long of that value.
      if (bf_get_int64(value, &signedValue)) {
        return kHashSeed + static_cast<std::uint64_t>(signedValue);
      }
      if (bf_get_uint64(value, &unsignedValue)) return kHashSeed + unsignedValue;
      double asDouble = 0;
      // Only a double conversion without the inexact status, and not NaN, shares the double's
      // hash; other values use the storage's own hash.
      if ((bf_get_float64(value, &asDouble, BF_RNDN) & kStatusInexact) == 0 && !bf_is_nan(value)) {
        return hashDouble(asDouble);
      }
      return dynamic_->hash();
    }
  }
  badStorageType(__LINE__);
}

// Scalar kinds report their kind name and text; a big float reports through its storage.
std::string Number::dump() const {
  switch (type_) {
    case StorageType::Long:
      return "Storage type: Long\nValue: " + string(0);
    case StorageType::ULong:
      return "Storage type: ULong\nValue: " + string(0);
    case StorageType::Double:
      return "Storage type: Double\nValue: " + string(0);
    case StorageType::Dynamic:
      return dynamic_->dump();
  }
  badStorageType(__LINE__);
}

}  // namespace number
