#pragma once

// The functions a template may call: the built-in ones and the callbacks an environment holds.
// Calls are resolved while parsing, so a parsed template keeps what it calls alive.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "corvane/template/environment.h"

namespace corvane::tpl::detail {

enum class Builtin {
  length,
  upper,
  lower,
  capitalize,
  first,
  last,
  sort,
  join,
  range,
  round,
  max,
  min,
  odd,
  even,
  divisibleBy,
  toInt,
  toFloat,
  at,
  defaultValue,
  exists,
  existsIn,
  isArray,
  isBoolean,
  isFloat,
  isInteger,
  isNumber,
  isObject,
  isString,
  replace,
};

// The built-in function of that name and argument count, if any.
std::optional<Builtin> findBuiltin(std::string_view name, std::size_t argumentCount);
std::string_view builtinName(Builtin builtin);

// A registered callback; exactly one of the two functions is set.
struct Callback {
  CallbackFunction function;
  VoidCallbackFunction voidFunction;
};

class CallbackTable {
 public:
  void add(std::string const& name, int arity, Callback callback);
  // A callback of that exact arity first, else one that takes any number of arguments.
  std::shared_ptr<Callback const> find(std::string_view name, std::size_t argumentCount) const;

 private:
  std::map<std::pair<std::string, int>, std::shared_ptr<Callback const>, std::less<>> callbacks_;
};

}  // namespace corvane::tpl::detail
