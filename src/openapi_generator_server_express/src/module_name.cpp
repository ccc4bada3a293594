#include "module_name.h"

#include <algorithm>
#include <array>

namespace corvane::openapi_generator::server_express {

namespace {

// Words the modules index cannot import under: the reserved words of strict mode, "eval" and
// "arguments"; "require" and "exports", which the compiler keeps for CommonJS output; "app", which
// the includeMe parameter would hide; and "index", whose import "./index" would be the modules
// index itself, so its includeMe would call itself for ever.
constexpr std::array<std::string_view, 52> kUnusableNames{
    "app",        "arguments", "await",    "break",      "case",    "catch",   "class",
    "const",      "continue",  "debugger", "default",    "delete",  "do",      "else",
    "enum",       "eval",      "export",   "exports",    "extends", "false",   "finally",
    "for",        "function",  "if",       "implements", "import",  "in",      "index",
    "instanceof", "interface", "let",      "new",        "null",    "package", "private",
    "protected",  "public",    "require",  "return",     "static",  "super",   "switch",
    "this",       "throw",     "true",     "try",        "typeof",  "var",     "void",
    "while",      "with",      "yield"};

bool isIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool isIdentifierPart(char c) { return isIdentifierStart(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool isUsableModuleName(std::string_view name) {
  if (name.empty() || !isIdentifierStart(name.front())) return false;
  if (!std::all_of(name.begin(), name.end(), isIdentifierPart)) return false;
  return std::find(kUnusableNames.begin(), kUnusableNames.end(), name) == kUnusableNames.end();
}

}  // namespace corvane::openapi_generator::server_express
