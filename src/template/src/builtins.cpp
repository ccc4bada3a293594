// The built-in functions.

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "ast.h"
#include "renderer.h"

namespace corvane::tpl::detail {
namespace {

// ASCII-only case mapping. Bytes outside a-z and A-Z, including every byte of a multi-byte
// character, pass through unchanged.
char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// One builtin call in progress. Arguments are evaluated only when a builtin asks for them, each
// into its own scratch slot, so a reference from argument 0 stays valid while argument 1 is
// evaluated. Every reference a Call hands out lives only as long as the Call itself.
class Call {
 public:
  Call(BuiltinCallExpression const& call, Renderer& renderer) : call_(call), renderer_(renderer) {}

  json const& argument(std::size_t index) {
    // index must be below 3, the number of scratch slots.
    return call_.arguments[index]->evaluate(renderer_, scratch_[index]);
  }

  [[noreturn]] void fail(std::string const& problem) const {
    // Reports the error at the call's own offset, prefixed with the builtin's name.
    renderer_.fail(call_.offset, fmt::format("{}: {}", builtinName(call_.builtin), problem));
  }

  std::string const& string(std::size_t index) {
    json const& value = argument(index);
    if (!value.is_string()) fail(fmt::format("expected a string, got {}", value.type_name()));
    // The reference points into the data or into this Call's scratch slot, so it is valid only
    // while the Call lives.
    return value.get_ref<std::string const&>();
  }

  json const& array(std::size_t index) {
    json const& value = argument(index);
    if (!value.is_array()) fail(fmt::format("expected an array, got {}", value.type_name()));
    return value;
  }

  double number(std::size_t index) {
    json const& value = argument(index);
    if (!value.is_number()) fail(fmt::format("expected a number, got {}", value.type_name()));
    // Integers are accepted too and converted, so an argument of 3 gives 3.0.
    return value.get<double>();
  }

  std::int64_t integer(std::size_t index) {
    json const& value = argument(index);
    // Floats are refused even when they are whole numbers: 2.0 fails here.
    if (!value.is_number_integer()) {
      fail(fmt::format("expected an integer, got {}", value.type_name()));
    }
    return value.get<std::int64_t>();
  }

  Renderer& renderer() { return renderer_; }
  BuiltinCallExpression const& expression() const { return call_; }

 private:
  BuiltinCallExpression const& call_;
  Renderer& renderer_;
  json scratch_[3];
};

json length(Call& call) {
  json const& value = call.argument(0);
  // Strings count bytes, not characters.
  if (value.is_string()) return value.get_ref<std::string const&>().size();
  if (value.is_array() || value.is_object()) return value.size();
  call.fail(fmt::format("expected an array, object or string, got {}", value.type_name()));
}

json capitalize(Call& call) {
  // Copied, so the argument itself is not changed; every byte is lowered, then the first is
  // raised, so "hELLO wORLD" becomes "Hello world".
  std::string text = call.string(0);
  std::transform(text.begin(), text.end(), text.begin(), asciiLower);
  if (!text.empty()) text[0] = asciiUpper(text[0]);
  return text;
}

json join(Call& call) {
  json const& list = call.array(0);
  std::string const& separator = call.string(1);
  std::string result;
  bool first = true;
  for (auto const& element : list) {
    if (!first) result += separator;
    first = false;
    // Non-string elements print as JSON: [1, "a", true] joined with "-" gives "1-a-true".
    result += element.is_string() ? element.get_ref<std::string const&>() : element.dump();
  }
  return result;
}

json range(Call& call) {
  std::int64_t const count = call.integer(0);
  json result = json::array();
  // range(3) gives [0, 1, 2], and a count of zero or less gives an empty array.
  for (std::int64_t i = 0; i < count; ++i) result.push_back(i);
  return result;
}

json round(Call& call) {
  double const value = call.number(0);
  std::int64_t const digits = call.integer(1);
  double const scale = std::pow(10.0, static_cast<double>(digits));
  // Scales, rounds half away from zero and scales back. round(3.14159, 2) rounds 314.159 to 314,
  // giving 3.14; with digits -2, 1234 scales to 12.34, rounds to 12 and gives 1200.
  return std::round(value * scale) / scale;
}

json extreme(Call& call, bool wantMax) {
  json const& list = call.array(0);
  // An empty array yields null rather than an error.
  if (list.empty()) return nullptr;
  // Elements are compared with nlohmann::json ordering, which also orders values of different
  // types against each other.
  auto const it = wantMax ? std::max_element(list.begin(), list.end())
                          : std::min_element(list.begin(), list.end());
  return *it;
}

json toInt(Call& call) {
  json const& value = call.argument(0);
  if (value.is_number_integer()) return value;
  // Floats truncate toward zero: 3.9 gives 3 and -3.9 gives -3.
  if (value.is_number_float()) return static_cast<std::int64_t>(value.get<double>());
  if (value.is_string()) {
    auto const& text = value.get_ref<std::string const&>();
    std::int64_t result = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The whole string must parse: "12" gives 12, while "12abc" and " 12" fail.
    if (error == std::errc{} && end == text.data() + text.size()) return result;
    call.fail(fmt::format("'{}' is not an integer", text));
  }
  call.fail(fmt::format("cannot convert {} to an integer", value.type_name()));
}

json toFloat(Call& call) {
  json const& value = call.argument(0);
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    auto const& text = value.get_ref<std::string const&>();
    double result = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // As with toInt, the whole string must parse, so "1.5" gives 1.5 and "1.5x" fails.
    if (error == std::errc{} && end == text.data() + text.size()) return result;
    call.fail(fmt::format("'{}' is not a number", text));
  }
  call.fail(fmt::format("cannot convert {} to a number", value.type_name()));
}

json at(Call& call) {
  json const& container = call.argument(0);
  json const& key = call.argument(1);
  if (container.is_array() && key.is_number_integer()) {
    auto const index = key.get<std::int64_t>();
    // Negative indexes are refused rather than counted from the end.
    if (index < 0 || static_cast<std::size_t>(index) >= container.size()) {
      call.fail(fmt::format("index {} is out of range", index));
    }
    // Returned by value, so the element is copied into the caller's scratch.
    return container[static_cast<std::size_t>(index)];
  }
  if (container.is_object() && key.is_string()) {
    auto const it = container.find(key.get_ref<std::string const&>());
    if (it == container.end()) {
      call.fail(fmt::format("no member '{}'", key.get_ref<std::string const&>()));
    }
    return *it;
  }
  call.fail(fmt::format("cannot index {} with {}", container.type_name(), key.type_name()));
}

json defaultValue(Call& call) {
  auto const& expression = *call.expression().arguments[0];
  // Only a plain variable is looked up leniently: a missing name yields the second argument, which
  // is evaluated only in that case.
  if (auto const* variable = dynamic_cast<VariableExpression const*>(&expression)) {
    json scratch;
    json const* value = call.renderer().find(*variable, scratch);
    return value != nullptr ? *value : call.argument(1);
  }
  // Any other expression is evaluated normally, so its errors still fail the render and the
  // default is never used.
  return call.argument(0);
}

json existsIn(Call& call) {
  json const& object = call.argument(0);
  std::string const& key = call.string(1);
  // A first argument that is not an object gives false instead of failing; the key must be a
  // string.
  return object.is_object() && object.contains(key);
}

json replace(Call& call) {
  std::string text = call.string(0);
  std::string const& from = call.string(1);
  std::string const& to = call.string(2);
  if (from.empty()) return text;  // nothing to find: replacing would never end
  // The search resumes after the inserted text, so a replacement is never rescanned: replace("aa",
  // "a", "ab") gives "abab".
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Dispatches on the builtin chosen at parse time. Every result is returned by value, because
// references into the Call's scratch slots end with the Call.
json evaluateBuiltin(Call& call) {
  switch (call.expression().builtin) {
    case Builtin::length:
      return length(call);
    case Builtin::upper: {
      std::string text = call.string(0);
      std::transform(text.begin(), text.end(), text.begin(), asciiUpper);
      return text;
    }
    case Builtin::lower: {
      std::string text = call.string(0);
      std::transform(text.begin(), text.end(), text.begin(), asciiLower);
      return text;
    }
    case Builtin::capitalize:
      return capitalize(call);
    case Builtin::first: {
      json const& list = call.array(0);
      if (list.empty()) call.fail("the array is empty");
      return list.front();
    }
    case Builtin::last: {
      json const& list = call.array(0);
      if (list.empty()) call.fail("the array is empty");
      return list.back();
    }
    case Builtin::sort: {
      // Copies the array and sorts the copy by JSON ordering, leaving the data unchanged.
      json list = call.array(0);
      std::sort(list.begin(), list.end());
      return list;
    }
    case Builtin::join:
      return join(call);
    case Builtin::range:
      return range(call);
    case Builtin::round:
      return round(call);
    case Builtin::max:
      return extreme(call, true);
    case Builtin::min:
      return extreme(call, false);
    case Builtin::odd:
      // The C++ remainder keeps the sign of the value, so -3 % 2 is -1, which is still nonzero,
      // and odd(-3) is true.
      return call.integer(0) % 2 != 0;
    case Builtin::even:
      return call.integer(0) % 2 == 0;
    case Builtin::divisibleBy: {
      std::int64_t const value = call.integer(0);
      std::int64_t const divisor = call.integer(1);
      // A divisor of zero gives false instead of dividing.
      return divisor != 0 && value % divisor == 0;
    }
    case Builtin::toInt:
      return toInt(call);
    case Builtin::toFloat:
      return toFloat(call);
    case Builtin::at:
      return at(call);
    case Builtin::defaultValue:
      return defaultValue(call);
    case Builtin::exists:
      // Takes the name as a string and asks the renderer whether the data holds it, without
      // evaluating it as a variable.
      return call.renderer().existsInData(call.string(0));
    case Builtin::existsIn:
      return existsIn(call);
    case Builtin::isArray:
      // These type checks never fail, whatever the argument's type.
      return call.argument(0).is_array();
    case Builtin::isBoolean:
      return call.argument(0).is_boolean();
    case Builtin::isFloat:
      return call.argument(0).is_number_float();
    case Builtin::isInteger:
      return call.argument(0).is_number_integer();
    case Builtin::isNumber:
      return call.argument(0).is_number();
    case Builtin::isObject:
      return call.argument(0).is_object();
    case Builtin::isString:
      return call.argument(0).is_string();
    case Builtin::replace:
      return replace(call);
  }
  // Reached only for a value outside the listed enumerators.
  return nullptr;
}

}  // namespace

json const& BuiltinCallExpression::evaluate(Renderer& renderer, json& scratch) const {
  Call call(*this, renderer);
  // The result is moved into the caller's scratch, because the Call and its slots end when this
  // function returns.
  scratch = evaluateBuiltin(call);
  return scratch;
}

}  // namespace corvane::tpl::detail
