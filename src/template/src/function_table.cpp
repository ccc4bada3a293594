/*
 * Resolves the function names used in templates. A fixed table maps built-in names and argument
 * counts to Builtin values, and CallbackTable maps a name and arity to a shared callback. Both
 * findBuiltin and builtinName search the built-in table linearly, one by name and count, the other
 * by value.
 */
#include "function_table.h"

#include <array>

namespace corvane::tpl::detail {
namespace {

struct BuiltinEntry {
  std::string_view name;
  std::size_t arity;
  Builtin builtin;
};

// Each name appears once with a single arity, so calling a built-in with any other argument count
// finds nothing.
constexpr std::array kBuiltins = {
    BuiltinEntry{"length", 1, Builtin::length},
    BuiltinEntry{"upper", 1, Builtin::upper},
    BuiltinEntry{"lower", 1, Builtin::lower},
    BuiltinEntry{"capitalize", 1, Builtin::capitalize},
    BuiltinEntry{"first", 1, Builtin::first},
    BuiltinEntry{"last", 1, Builtin::last},
    BuiltinEntry{"sort", 1, Builtin::sort},
    BuiltinEntry{"join", 2, Builtin::join},
    BuiltinEntry{"range", 1, Builtin::range},
    BuiltinEntry{"round", 2, Builtin::round},
    BuiltinEntry{"max", 1, Builtin::max},
    BuiltinEntry{"min", 1, Builtin::min},
    BuiltinEntry{"odd", 1, Builtin::odd},
    BuiltinEntry{"even", 1, Builtin::even},
    BuiltinEntry{"divisibleBy", 2, Builtin::divisibleBy},
    BuiltinEntry{"int", 1, Builtin::toInt},
    BuiltinEntry{"float", 1, Builtin::toFloat},
    BuiltinEntry{"at", 2, Builtin::at},
    BuiltinEntry{"default", 2, Builtin::defaultValue},
    BuiltinEntry{"exists", 1, Builtin::exists},
    BuiltinEntry{"existsIn", 2, Builtin::existsIn},
    BuiltinEntry{"isArray", 1, Builtin::isArray},
    BuiltinEntry{"isBoolean", 1, Builtin::isBoolean},
    BuiltinEntry{"isFloat", 1, Builtin::isFloat},
    BuiltinEntry{"isInteger", 1, Builtin::isInteger},
    BuiltinEntry{"isNumber", 1, Builtin::isNumber},
    BuiltinEntry{"isObject", 1, Builtin::isObject},
    BuiltinEntry{"isString", 1, Builtin::isString},
    BuiltinEntry{"replace", 3, Builtin::replace},
};

}  // namespace

std::optional<Builtin> findBuiltin(std::string_view name, std::size_t argumentCount) {
  for (auto const& entry : kBuiltins) {
    // Both name and count must match: join with one argument is not found.
    if (entry.name == name && entry.arity == argumentCount) return entry.builtin;
  }
  return std::nullopt;
}

std::string_view builtinName(Builtin builtin) {
  for (auto const& entry : kBuiltins) {
    if (entry.builtin == builtin) return entry.name;
  }
  // Any value absent from the table reads as "?".
  return "?";
}

void CallbackTable::add(std::string const& name, int arity, Callback callback) {
  // Any negative arity is stored as -1, the key for any argument count. A later add with the same
  // name and arity replaces the entry.
  callbacks_[{name, arity < 0 ? -1 : arity}] =
      std::make_shared<Callback const>(std::move(callback));
}

std::shared_ptr<Callback const> CallbackTable::find(std::string_view name,
                                                    std::size_t argumentCount) const {
  // An exact arity wins over -1: with f registered for 2 and for -1, f(a, b) finds the first and
  // f(a) the second.
  auto const exact = callbacks_.find(std::pair{std::string(name), static_cast<int>(argumentCount)});
  if (exact != callbacks_.end()) return exact->second;
  auto const any = callbacks_.find(std::pair{std::string(name), -1});
  if (any != callbacks_.end()) return any->second;
  return nullptr;
}

}  // namespace corvane::tpl::detail
