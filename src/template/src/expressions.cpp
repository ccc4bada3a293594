// Evaluation of literals, variables, operators and callbacks.

#include <array>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "ast.h"
#include "renderer.h"

namespace corvane::tpl::detail {
namespace {

// Integers that fit a signed 64-bit value; other numbers are computed as doubles.
bool asSigned(json const& value, std::int64_t& result) {
  if (value.is_number_unsigned()) {
    auto const number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    result = static_cast<std::int64_t>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  result = value.get<std::int64_t>();
  return true;
}

std::string describeOperands(json const& left, json const& right) {
  return fmt::format("{} and {}", left.type_name(), right.type_name());
}

// Applies an arithmetic operator to two evaluated operands. Only + accepts non-numbers: two
// strings concatenate, and two arrays join with the left elements first. Booleans and null are not
// numbers to the JSON library, so true + 1 reaches the failure.
json arithmetic(Renderer& renderer, BinaryExpression const& expression, json const& left,
                json const& right) {
  auto const op = expression.op;
  if (op == BinaryOperator::add) {
    if (left.is_string() && right.is_string()) {
      return left.get_ref<std::string const&>() + right.get_ref<std::string const&>();
    }
    if (left.is_array() && right.is_array()) {
      json result = left;
      result.insert(result.end(), right.begin(), right.end());
      return result;
    }
  }
  if (!left.is_number() || !right.is_number()) {
    renderer.fail(expression.offset,
                  fmt::format("arithmetic on {}", describeOperands(left, right)));
  }
  std::int64_t a = 0;
  std::int64_t b = 0;
  // The exact path needs both operands to be integers in the signed 64-bit range; x and y are
  // always read as well, for the double fallback.
  bool const integers = asSigned(left, a) && asSigned(right, b);
  double const x = left.get<double>();
  double const y = right.get<double>();
  std::int64_t result = 0;
  switch (op) {
    case BinaryOperator::add:
      // On overflow the result falls back to a double: 9223372036854775807 + 1 gives about 9.22e18
      // instead of wrapping.
      if (integers && !__builtin_add_overflow(a, b, &result)) return result;
      return x + y;
    case BinaryOperator::subtract:
      if (integers && !__builtin_sub_overflow(a, b, &result)) return result;
      return x - y;
    case BinaryOperator::multiply:
      if (integers && !__builtin_mul_overflow(a, b, &result)) return result;
      return x * y;
    // Division always yields a double, so 7 / 2 is 3.5 and 4 / 2 is 2.0.
    case BinaryOperator::divide:
      if (y == 0.0) renderer.fail(expression.offset, "division by zero");
      return x / y;
    case BinaryOperator::modulo:
      if (y == 0.0) renderer.fail(expression.offset, "division by zero");
      // A divisor of -1 always leaves 0, and answering it directly avoids the overflow of
      // INT64_MIN % -1. Integer remainders take the dividend's sign: -7 % 3 is -1.
      if (integers) return b == -1 ? 0 : a % b;
      return std::fmod(x, y);
    case BinaryOperator::power:
      // A non-negative integer exponent is multiplied out exactly and stops at the first overflow.
      // A negative exponent or an overflow goes to std::pow, so 2 ^ -1 is 0.5.
      if (integers && b >= 0) {
        std::int64_t power = 1;
        bool overflow = false;
        for (std::int64_t i = 0; i < b && !overflow; ++i) {
          overflow = __builtin_mul_overflow(power, a, &power);
        }
        if (!overflow) return power;
      }
      return std::pow(x, y);
    default:
      return nullptr;
  }
}

// == and != accept any two values and use JSON equality. The ordering operators need two numbers
// or two strings, and strings compare character by character.
bool compare(Renderer& renderer, BinaryExpression const& expression, json const& left,
             json const& right) {
  switch (expression.op) {
    case BinaryOperator::equal:
      return left == right;
    case BinaryOperator::notEqual:
      return left != right;
    default:
      break;
  }
  bool const comparable =
      (left.is_number() && right.is_number()) || (left.is_string() && right.is_string());
  if (!comparable) {
    renderer.fail(expression.offset,
                  fmt::format("cannot compare {}", describeOperands(left, right)));
  }
  switch (expression.op) {
    case BinaryOperator::less:
      return left < right;
    case BinaryOperator::lessEqual:
      return left <= right;
    case BinaryOperator::greater:
      return left > right;
    case BinaryOperator::greaterEqual:
      return left >= right;
    default:
      return false;
  }
}

// Implements in. An array matches by element equality, an object with a string item by key
// presence, and two strings by substring search; every other pairing fails.
bool contains(Renderer& renderer, BinaryExpression const& expression, json const& item,
              json const& container) {
  if (container.is_array()) {
    for (auto const& element : container) {
      if (element == item) return true;
    }
    return false;
  }
  if (container.is_object() && item.is_string()) return container.contains(item);
  if (container.is_string() && item.is_string()) {
    return container.get_ref<std::string const&>().find(item.get_ref<std::string const&>()) !=
           std::string::npos;
  }
  renderer.fail(expression.offset,
                fmt::format("cannot look for {} in {}", item.type_name(), container.type_name()));
}

}  // namespace

// Returns the stored value itself without a copy, and scratch is left untouched.
json const& LiteralExpression::evaluate(Renderer&, json&) const { return value; }

json const& VariableExpression::evaluate(Renderer& renderer, json& scratch) const {
  return renderer.lookup(*this, scratch);
}

json const& ArrayExpression::evaluate(Renderer& renderer, json& scratch) const {
  json result = json::array();
  for (auto const& element : elements) {
    // Each element gets its own scratch, because the value it returns may live there until
    // push_back copies it.
    json elementScratch;
    result.push_back(element->evaluate(renderer, elementScratch));
  }
  scratch = std::move(result);
  return scratch;
}

json const& ObjectExpression::evaluate(Renderer& renderer, json& scratch) const {
  json result = json::object();
  for (auto const& [key, element] : members) {
    json elementScratch;
    result[key] = element->evaluate(renderer, elementScratch);
  }
  scratch = std::move(result);
  return scratch;
}

// Logical not applies truthiness to any value. Negation keeps integers exact except INT64_MIN,
// whose negation does not fit and goes through double.
json const& UnaryExpression::evaluate(Renderer& renderer, json& scratch) const {
  json operandScratch;
  json const& value = operand->evaluate(renderer, operandScratch);
  if (op == UnaryOperator::logicalNot) {
    scratch = !isTruthy(value);
    return scratch;
  }
  std::int64_t integer = 0;
  if (asSigned(value, integer) && integer != std::numeric_limits<std::int64_t>::min()) {
    scratch = -integer;
    return scratch;
  }
  if (!value.is_number()) {
    renderer.fail(offset, fmt::format("cannot negate {}", value.type_name()));
  }
  scratch = -value.get<double>();
  return scratch;
}

json const& BinaryExpression::evaluate(Renderer& renderer, json& scratch) const {
  json leftScratch;
  json const& lhs = left->evaluate(renderer, leftScratch);
  // and/or short-circuit and always yield a boolean, never an operand: "a" or "b" gives true. The
  // right side is evaluated only when the left one does not decide the result.
  if (op == BinaryOperator::logicalOr || op == BinaryOperator::logicalAnd) {
    bool const first = isTruthy(lhs);
    if (op == BinaryOperator::logicalOr && first) {
      scratch = true;
    } else if (op == BinaryOperator::logicalAnd && !first) {
      scratch = false;
    } else {
      json rightScratch;
      scratch = isTruthy(right->evaluate(renderer, rightScratch));
    }
    return scratch;
  }
  json rightScratch;
  json const& rhs = right->evaluate(renderer, rightScratch);
  switch (op) {
    case BinaryOperator::equal:
    case BinaryOperator::notEqual:
    case BinaryOperator::less:
    case BinaryOperator::lessEqual:
    case BinaryOperator::greater:
    case BinaryOperator::greaterEqual:
      scratch = compare(renderer, *this, lhs, rhs);
      break;
    case BinaryOperator::in:
      scratch = contains(renderer, *this, lhs, rhs);
      break;
    default:
      scratch = arithmetic(renderer, *this, lhs, rhs);
      break;
  }
  return scratch;
}

json const& CallbackCallExpression::evaluate(Renderer& renderer, json& scratch) const {
  // Most calls take few arguments: their temporaries stay on the stack.
  std::array<json, 4> fixed;
  // Arguments past the fourth get their temporaries here at their own index, so the first four
  // slots of overflow stay unused.
  std::vector<json> overflow(arguments.size() > fixed.size() ? arguments.size() : 0);
  Arguments values;
  values.reserve(arguments.size());
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    json& temporary = i < fixed.size() ? fixed[i] : overflow[i];
    // values holds pointers, so every temporary must live until the callback returns, which the
    // locals of this call ensure.
    values.push_back(&arguments[i]->evaluate(renderer, temporary));
  }
  // A void callback yields null; otherwise the callback's return value becomes the result.
  if (callback->voidFunction) {
    callback->voidFunction(values);
    scratch = nullptr;
  } else {
    scratch = callback->function(values);
  }
  return scratch;
}

json const& SuperExpression::evaluate(Renderer& renderer, json& scratch) const {
  // The output comes from renderer.renderSuper itself; as an expression the call is null.
  renderer.renderSuper(offset);
  scratch = nullptr;
  return scratch;
}

}  // namespace corvane::tpl::detail
