#include "module_name.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "context.h"
#include "corvane/openapi_generator/unique_names.h"

namespace corvane::openapi_generator::server_express {

namespace {

// Words the modules index cannot import under: the reserved words of strict mode, "eval" and
// "arguments"; "require", "exports" and "module", which the compiler's CommonJS output and Node's
// module wrapper keep for themselves; "undefined", which cannot be redeclared; "app", which the
// includeMe parameter would hide; and "index", whose import "./index" would be the modules index
// itself, so its includeMe would call itself for ever.
constexpr std::array<std::string_view, 54> kUnusableNames{
    "app",        "arguments", "await",    "break",      "case",    "catch",  "class",
    "const",      "continue",  "debugger", "default",    "delete",  "do",     "else",
    "enum",       "eval",      "export",   "exports",    "extends", "false",  "finally",
    "for",        "function",  "if",       "implements", "import",  "in",     "index",
    "instanceof", "interface", "let",      "module",     "new",     "null",   "package",
    "private",    "protected", "public",   "require",    "return",  "static", "super",
    "switch",     "this",      "throw",    "true",       "try",     "typeof", "undefined",
    "var",        "void",      "while",    "with",       "yield"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string usableName(std::string const& tag) {
  std::string name = Context::moduleName(tag);
  if (name.empty()) return "tag";
  if (isDigit(name.front())) name = "tag_" + name;
  // A device name could not be the module's folder on a common desktop system.
  if (std::find(kUnusableNames.begin(), kUnusableNames.end(), name) != kUnusableNames.end() ||
      isDeviceFileName(name)) {
    name += '_';
  }
  return name;
}

}  // namespace

std::map<std::string, std::string> uniqueModuleNames(std::vector<std::string> const& tags) {
  std::map<std::string, std::string> names;
  std::set<std::string> taken;
  for (std::string const& tag : tags) {
    std::string const base = usableName(tag);
    std::string name = base;
    for (int number = 2; taken.contains(name); ++number) {
      name = base + "_" + std::to_string(number);
    }
    taken.insert(name);
    names.emplace(tag, std::move(name));
  }
  return names;
}

}  // namespace corvane::openapi_generator::server_express
