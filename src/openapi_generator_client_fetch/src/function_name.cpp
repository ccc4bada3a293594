#include "function_name.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvane::openapi_generator::client_fetch {

namespace {

// Sorted, for binary search.
constexpr std::array<std::string_view, 55> kReservedNames = {"COMMON_HEADERS",
                                                             "ExtraCallParams",
                                                             "String",
                                                             "addQueryParam",
                                                             "applyExtraParams",
                                                             "arguments",
                                                             "await",
                                                             "break",
                                                             "callApi",
                                                             "case",
                                                             "catch",
                                                             "class",
                                                             "const",
                                                             "continue",
                                                             "debugger",
                                                             "default",
                                                             "delete",
                                                             "do",
                                                             "else",
                                                             "enum",
                                                             "eval",
                                                             "export",
                                                             "extends",
                                                             "false",
                                                             "finally",
                                                             "for",
                                                             "function",
                                                             "if",
                                                             "implements",
                                                             "import",
                                                             "in",
                                                             "instanceof",
                                                             "interface",
                                                             "let",
                                                             "makeUrl",
                                                             "new",
                                                             "null",
                                                             "package",
                                                             "private",
                                                             "protected",
                                                             "public",
                                                             "return",
                                                             "static",
                                                             "super",
                                                             "switch",
                                                             "this",
                                                             "throw",
                                                             "true",
                                                             "try",
                                                             "typeof",
                                                             "var",
                                                             "void",
                                                             "while",
                                                             "with",
                                                             "yield"};
static_assert(std::is_sorted(kReservedNames.begin(), kReservedNames.end()));

bool isReserved(std::string_view name) {
  return std::binary_search(kReservedNames.begin(), kReservedNames.end(), name);
}

bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

bool isIdentifierByte(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || isDigit(byte) ||
         byte == '_' || byte == '$';
}

bool isIdentifier(std::string const& text) {
  return !text.empty() && !isDigit(text.front()) &&
         std::all_of(text.begin(), text.end(), isIdentifierByte);
}

}  // namespace

std::string toFunctionName(std::string const& operationId) {
  if (isIdentifier(operationId) && !isReserved(operationId)) return operationId;
  std::string name;
  name.reserve(operationId.size() + 2);
  if (operationId.empty() || isDigit(operationId.front())) {
    name += '_';
  }
  for (char const byte : operationId) name += isIdentifierByte(byte) ? byte : '_';
  if (isReserved(name)) name += '_';
  return name;
}

}  // namespace corvane::openapi_generator::client_fetch
