#pragma once

// One argument of an ArgumentParser: an option named by one or more dashed names ("-o",
// "--output"), or a positional argument named without a dash. It says how many values it takes and
// what it gives when it is absent (default_value) or given without a value (implicit_value). The
// setters keep the names the commands are written against and return the argument, so a definition
// reads as one chain.

#include <any>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvane::argparse {

// No upper limit on the number of values.
inline constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

// The usual value counts: 0 or 1, 0 or more, 1 or more.
enum class NArgs { optional, any, at_least_one };

class Argument {
 public:
  explicit Argument(std::vector<std::string> names);

  Argument& help(std::string text);
  Argument& metavar(std::string text);
  // A flag: false unless given, true when given; takes no value.
  Argument& flag();
  Argument& nargs(std::size_t count);
  Argument& nargs(std::size_t minimum, std::size_t maximum);
  Argument& nargs(NArgs pattern);
  // Lets an option be given more than once; the values of every occurrence accumulate.
  Argument& append();
  Argument& required();

  // The value when the argument is absent; given alone it also lets an option stand without a
  // value.
  template <typename T>
  Argument& default_value(T&& value) {
    defaultValue_ = toAny(std::forward<T>(value));
    return *this;
  }

  // The value when the option is given without one; the option then takes no value at all.
  template <typename T>
  Argument& implicit_value(T&& value) {
    implicitValue_ = toAny(std::forward<T>(value));
    minValues_ = 0;
    maxValues_ = 0;
    return *this;
  }

  // The only values the argument accepts; any other is a parse error naming it.
  template <typename... Values>
  Argument& choices(Values&&... values) {
    (choices_.emplace_back(std::forward<Values>(values)), ...);
    return *this;
  }

  bool isPositional() const { return positional_; }
  std::vector<std::string> const& names() const { return names_; }
  // The name that messages and the usage line use: the longest one ("--output" rather than "-o").
  std::string const& displayName() const;
  std::string const& helpText() const { return help_; }
  std::size_t minValues() const { return minValues_; }
  std::size_t maxValues() const { return maxValues_; }
  bool isAppend() const { return append_; }
  bool isRequired() const { return required_; }
  bool hasDefault() const { return defaultValue_.has_value(); }
  bool hasImplicit() const { return implicitValue_.has_value(); }
  // "[--library VAR]", "FILES...", "[--config [CONFIG]]": how the usage line shows the argument.
  std::string usageToken() const;

  // Parse state.
  bool isUsed() const { return used_; }
  std::vector<std::string> const& values() const { return values_; }
  void markUsed() { used_ = true; }
  // Checks the value against the choices and keeps it; throws ParseError for a value outside them.
  void addValue(std::string value);

  // The given value(s), else the implicit value when given alone, else the default. Throws
  // std::logic_error naming the argument when it has none of them.
  template <typename T>
  T get() const {
    if (!values_.empty()) return convert<T>();
    if (used_ && implicitValue_.has_value()) return anyCast<T>(implicitValue_);
    if (defaultValue_.has_value()) return anyCast<T>(defaultValue_);
    if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      if (used_) return {};
    }
    throwNoValue();
  }

  // The given value(s) or the implicit value; nothing when the argument was not given or was given
  // without a value. Defaults play no part.
  template <typename T>
  std::optional<T> present() const {
    if (!values_.empty()) return convert<T>();
    if (used_ && implicitValue_.has_value()) return anyCast<T>(implicitValue_);
    return std::nullopt;
  }

 private:
  template <typename T>
  static std::any toAny(T&& value) {
    if constexpr (std::is_constructible_v<std::string, T> &&
                  !std::is_same_v<std::decay_t<T>, bool>) {
      return std::any(std::string(std::forward<T>(value)));
    } else {
      return std::any(std::decay_t<T>(std::forward<T>(value)));
    }
  }

  template <typename T>
  T anyCast(std::any const& value) const {
    if (auto const* held = std::any_cast<T>(&value)) return *held;
    throwWrongType();
  }

  template <typename T>
  T convert() const {
    if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      return values_;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return singleValue();
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      std::string const& text = singleValue();
      T number{};
      auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (error != std::errc() || end != text.data() + text.size()) throwNotANumber(text);
      return number;
    } else if constexpr (std::is_constructible_v<T, std::string const&>) {
      return T(singleValue());
    } else {
      throwWrongType();
    }
  }

  std::string const& singleValue() const;
  [[noreturn]] void throwNoValue() const;
  [[noreturn]] void throwWrongType() const;
  [[noreturn]] void throwNotANumber(std::string const& text) const;

  std::vector<std::string> names_;
  bool positional_ = false;
  std::string help_;
  std::string metavar_;
  std::any defaultValue_;
  std::any implicitValue_;
  std::vector<std::string> choices_;
  std::size_t minValues_ = 1;
  std::size_t maxValues_ = 1;
  bool append_ = false;
  bool required_ = false;

  bool used_ = false;
  std::vector<std::string> values_;
};

}  // namespace corvane::argparse
