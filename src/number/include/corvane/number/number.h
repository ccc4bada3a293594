#pragma once

// An exact JSON/YAML number: a signed or unsigned 64-bit integer, a double, or (for what neither
// holds, such as 21 or more significant digits or 1e400) a 1000-bit binary float. Integers and
// doubles live inside the object without allocating; only the big-float form allocates. Not
// thread-safe: big floats share one process-wide context.

#include <cstdint>
#include <optional>
#include <string>  // also declares std::hash, specialised below
#include <string_view>
#include <type_traits>

namespace number {

// Integer types other than the two 64-bit ones the interface is written for; they are widened to
// `long` or `unsigned long` by signedness, so that `Number(5)` or `n += 1` is not ambiguous.
template <typename T>
inline constexpr bool kIsOtherInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, long> &&
    !std::is_same_v<T, unsigned long>;

class Number {
 public:
  // The names are those `dump()` prints.
  enum class StorageType : std::uint8_t { Long = 1, ULong = 2, Double = 3, Dynamic = 4 };

  // The big-float payload; defined privately.
  struct DynamicStorage;
  // The arithmetic operations; defined privately.
  enum class Operation : std::uint8_t;

  Number() noexcept : type_(StorageType::Long), long_(0) {}
  Number(long value) noexcept : type_(StorageType::Long), long_(value) {}
  Number(unsigned long value) noexcept : type_(StorageType::ULong), ulong_(value) {}
  Number(double value) noexcept : type_(StorageType::Double), double_(value) {}
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  Number(T value) noexcept : Number(widen(value)) {}

  // The number written in the text. Text outside the number grammar throws std::runtime_error with
  // the parser's message ("empty string", "Invalid number format - ..."). The text needs no NUL
  // when a length is given.
  explicit Number(char const* text);
  Number(char const* text, unsigned long length);
  explicit Number(std::string const& text);
  explicit Number(std::string_view text);

  // As the text constructors, but bad text gives an empty result instead of throwing.
  static std::optional<Number> parse(char const* text, unsigned long length);
  static std::optional<Number> parse(std::string_view text);

  Number(Number const& other);
  // Leaves `other` a Long 0.
  Number(Number&& other) noexcept;
  ~Number();

  // Releases a big-float payload and leaves a Long 0.
  void destroy() noexcept;

  // A non-negative value assigned to a ULong keeps it ULong; a negative one makes it Long.
  Number& operator=(long value) noexcept;
  Number& operator=(unsigned long value) noexcept;
  Number& operator=(double value) noexcept;
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  Number& operator=(T value) noexcept {
    return *this = widen(value);
  }
  Number& operator=(Number const& other);
  // Leaves `other` a Long 0.
  Number& operator=(Number&& other) noexcept;

  StorageType storageType() const noexcept { return type_; }

  Number operator+() const;
  // Exact: -INT64_MIN and the negation of a ULong above 2^63 widen to the big float.
  Number operator-() const;

  // Integers combine exactly: the receiver keeps its kind when the result fits it, a ULong turns
  // Long for a negative result, and anything else (such as INT64_MAX + 1 or INT64_MIN / -1) widens
  // to the big float. Division of integers truncates toward zero; the remainder takes the
  // dividend's sign. A double operand or receiver computes in doubles (remainder by fmod); a
  // big-float operand or receiver computes exactly, rounded to 1000 bits. Division and remainder of
  // integers by an integer zero throw std::domain_error "Division by zero".
  Number& operator+=(long value);
  Number& operator+=(unsigned long value);
  Number& operator+=(double value);
  Number& operator+=(Number const& value);
  Number& operator-=(long value);
  Number& operator-=(unsigned long value);
  Number& operator-=(double value);
  Number& operator-=(Number const& value);
  Number& operator*=(long value);
  Number& operator*=(unsigned long value);
  Number& operator*=(double value);
  Number& operator*=(Number const& value);
  Number& operator/=(long value);
  Number& operator/=(unsigned long value);
  Number& operator/=(double value);
  Number& operator/=(Number const& value);
  Number& operator%=(long value);
  Number& operator%=(unsigned long value);
  Number& operator%=(double value);
  Number& operator%=(Number const& value);
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  Number& operator+=(T value) {
    return *this += widen(value);
  }
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  Number& operator-=(T value) {
    return *this -= widen(value);
  }
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  Number& operator*=(T value) {
    return *this *= widen(value);
  }
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  Number& operator/=(T value) {
    return *this /= widen(value);
  }
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  Number& operator%=(T value) {
    return *this %= widen(value);
  }

  // -1, 0 or 1 as the receiver is less than, equal to or greater than the operand, by exact
  // mathematical value across all kinds (+0 equals -0). When a NaN is involved: 2, or -2 when only
  // the operand is a big float.
  int compare(long value) const;
  int compare(unsigned long value) const;
  int compare(double value) const;
  int compare(Number const& value) const;
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  int compare(T value) const {
    return compare(widen(value));
  }

  // True for integer kinds, and for doubles and big floats without a fractional part (not NaN or
  // infinity).
  bool isInteger() const;
  bool isNaN() const;
  bool isInfinity() const;
  // True for the Double kind, and for a big float that is not an integer.
  bool isFloat() const;
  // False only for zero (of either sign).
  explicit operator bool() const;

  // The JSON Schema "multipleOf" test. Integers by exact value; doubles through |fmod(a / b, 1)|
  // below the double epsilon; big floats exactly. A zero divisor gives false.
  bool isMultipleOf(long divisor) const;
  bool isMultipleOf(unsigned long divisor) const;
  bool isMultipleOf(double divisor) const;
  bool isMultipleOf(Number const& divisor) const;
  template <typename T, std::enable_if_t<kIsOtherInteger<T>, int> = 0>
  bool isMultipleOf(T divisor) const {
    return isMultipleOf(widen(divisor));
  }

  // Long and ULong give their 64-bit pattern; a Double throws std::runtime_error "Cannot cast
  // double to long"; a big float must be an exact integer in range, else the same exception.
  long toLong() const;
  unsigned long toULong() const;
  // The nearest double.
  double toDouble() const;
  // The same value held as a big float: arithmetic on it is exact up to the big-float precision
  // whatever the operand, where a double or an integer receiver with a double operand computes in
  // doubles (1e300 + 7 stays 1e300 there).
  Number toBigFloat() const;

  // Decimal text. Integers and doubles print in their shortest exact form whatever the precision;
  // a big float prints with precision + 1 significant digits (1001 when the precision is 0),
  // trailing fraction zeros removed.
  std::string string(unsigned long precision) const;
  // The shortest decimal text that reads back as this value: as `string` for integers and doubles;
  // a big float with the fewest significant digits that round to it at its 1000 bits, in exponent
  // form ("1e500") when positional digits would be long.
  std::string shortestString() const;

  // Equal for every two numbers that compare equal.
  std::uint64_t hash() const;

  // Diagnostic description of the storage.
  std::string dump() const;

  // Unordered pairs (a NaN involved) answer false to all of these but !=.
  friend bool operator==(Number const& left, Number const& right) {
    return left.compare(right) == 0;
  }
  friend bool operator<(Number const& left, Number const& right) {
    return left.compare(right) == -1;
  }
  friend bool operator<=(Number const& left, Number const& right) {
    int const order = left.compare(right);
    return order == -1 || order == 0;
  }
  friend bool operator>(Number const& left, Number const& right) { return right < left; }
  friend bool operator>=(Number const& left, Number const& right) { return right <= left; }

 private:
  friend class NumberFormatter;

  template <typename T>
  static auto widen(T value) noexcept {
    if constexpr (std::is_signed_v<T>) {
      return static_cast<long>(value);
    } else {
      return static_cast<unsigned long>(value);
    }
  }

  template <typename T>
  Number& combine(Operation operation, T operand);
  Number& combineNumber(Operation operation, Number const& operand);

  // Sets the number from text; bad text throws when `throwing`, else answers false.
  bool assignText(char const* begin, char const* end, bool throwing);
  // Turns an integer or double receiver into a big float of the same value.
  void makeDynamic();
  void setDynamic(DynamicStorage* storage) noexcept;
  void releaseDynamic() noexcept;

  StorageType type_;
  union {
    long long_;
    unsigned long ulong_;
    double double_;
    DynamicStorage* dynamic_;  // owned
  };
};

// Free arithmetic on copies, for expressions such as `a - b`.
inline Number operator+(Number left, Number const& right) { return left += right; }
inline Number operator-(Number left, Number const& right) { return left -= right; }
inline Number operator*(Number left, Number const& right) { return left *= right; }
inline Number operator/(Number left, Number const& right) { return left /= right; }
inline Number operator%(Number left, Number const& right) { return left %= right; }

}  // namespace number

template <>
struct std::hash<number::Number> {
  std::size_t operator()(number::Number const& value) const { return value.hash(); }
};
