/*
 * Maps each operation of a document to the name of its function in the actions module.
 * toFunctionName turns any text into an ASCII identifier that is not in the reserved table, and
 * methodAndPathName builds the text used for an operation without operationId. FunctionNames makes
 * two passes over the operations. The first covers those with an operationId and the second the
 * rest, and one UniqueNames object sees every name in that order. nameOf is then a plain lookup by
 * operation pointer.
 */
#include "function_name.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi_generator/unique_names.h"

namespace corvane::openapi_generator::client_fetch {

namespace {

// Sorted, for binary search: the reserved words of strict-mode modules, the globals the actions
// module refers to, its imports from "./utils", and what TypeScript's emitted code for the module
// refers to when compiled to CommonJS ("exports", "require", "module", "Object.defineProperty" and
// the flag "__esModule") or for an older target (the helpers "__awaiter", "__generator" and
// "__assign" of async functions and object spreads, and the globals they call: "Promise",
// "Object.create", "Object.assign", "Symbol", "Iterator", "TypeError").
constexpr std::array<std::string_view, 82> kReservedNames = {
    "COMMON_HEADERS",
    "ExtraCallParams",
    "Iterator",
    "JSON",
    "Object",
    "Promise",
    "String",
    "Symbol",
    "TypeError",
    "__assign",
    "__awaiter",
    "__esModule",
    "__generator",
    "addQueryParam",
    "applyExtraParams",
    "arguments",
    "authorizeRequest",
    "await",
    "break",
    "callApi",
    "callJsonApi",
    "case",
    "catch",
    "class",
    "const",
    "continue",
    "debugger",
    "default",
    "delete",
    "dispatchSuccess",
    "do",
    "else",
    "encodeHeaderParam",
    "encodeURIComponent",
    "enum",
    "eval",
    "export",
    "exports",
    "extends",
    "false",
    "fillPath",
    "finally",
    "for",
    "formUrlEncoded",
    "function",
    "if",
    "implements",
    "import",
    "in",
    "instanceof",
    "interface",
    "jsonText",
    "let",
    "makeUrl",
    "module",
    "multipartFormData",
    "new",
    "null",
    "ownParam",
    "package",
    "pathParam",
    "plainText",
    "private",
    "protected",
    "public",
    "require",
    "return",
    "static",
    "super",
    "switch",
    "this",
    "throw",
    "true",
    "try",
    "typeof",
    "undefined",
    "var",
    "void",
    "while",
    "with",
    "withoutContentType",
    "yield",
};
// isReserved's binary search gives wrong answers on an unsorted table, so this stops the build
// when a name is added out of order. The order is by byte value, so upper-case names come first,
// then those starting with "__", then lower-case ones.
static_assert(std::is_sorted(kReservedNames.begin(), kReservedNames.end()));

// The match is exact and case-sensitive, so "Delete" or "promise" are not reserved.
bool isReserved(std::string_view name) {
  return std::binary_search(kReservedNames.begin(), kReservedNames.end(), name);
}

// Only ASCII digits count, whatever the locale.
bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

// Only ASCII bytes pass. Every byte of a multi-byte UTF-8 character fails, so a two-byte letter
// becomes two "_" in toFunctionName.
bool isIdentifierByte(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || isDigit(byte) ||
         byte == '_' || byte == '$';
}

// Empty text and text starting with a digit fail, while "$patch" and "_2fa" pass.
bool isIdentifier(std::string const& text) {
  return !text.empty() && !isDigit(text.front()) &&
         std::all_of(text.begin(), text.end(), isIdentifierByte);
}

}  // namespace

// Text that is already an identifier and not reserved comes back unchanged. Anything else is
// rebuilt byte by byte: "items.list" gives "items_list", "2fa" gives "_2fa", "" gives "_", and
// "delete" (an identifier, but reserved) gives "delete_".
std::string toFunctionName(std::string const& operationId) {
  if (isIdentifier(operationId) && !isReserved(operationId)) return operationId;
  std::string name;
  // The two extra bytes cover a possible leading "_" and a possible trailing "_".
  name.reserve(operationId.size() + 2);
  if (operationId.empty() || isDigit(operationId.front())) {
    name += '_';
  }
  // The result has one byte per input byte, plus any leading "_".
  for (char const byte : operationId) name += isIdentifierByte(byte) ? byte : '_';
  // One "_" is always enough, because no table entry ends in "_".
  if (isReserved(name)) name += '_';
  return name;
}

// "get" with "/pets/{petId}" gives "get_pets_petId". The empty text before the first "/" is
// skipped, and so are those of "//" or a trailing "/". Characters other than braces, such as "-",
// stay here and are turned into "_" later by toFunctionName.
std::string methodAndPathName(openapi::OperationInfo const& info) {
  std::string name = openapi::operationMethodToString(info.method);
  std::size_t start = 0;
  // On the last pass no "/" follows, so the segment runs to the end of the path; start then passes
  // the size and the loop ends.
  while (start <= info.path.size()) {
    std::size_t end = info.path.find('/', start);
    if (end == std::string::npos) end = info.path.size();
    std::string segment = info.path.substr(start, end - start);
    std::erase_if(segment, [](char c) { return c == '{' || c == '}'; });
    if (!segment.empty()) name += "_" + segment;
    start = end + 1;
  }
  return name;
}

// Every operationId is assigned a name before any path-derived name. A name made from a path can
// therefore only collide with an operationId's name that is already taken, never take it first.
FunctionNames::FunctionNames(openapi::OpenAPI const* document) {
  UniqueNames unique;
  // The name each operationId got, for a repeated one.
  std::map<std::string, std::string> byOperationId;
  for (openapi::OperationInfo const& info : openapi::OperationIterator(document)) {
    auto const& operationId = info.operation->operationId();
    if (!operationId) continue;
    // A repeated operationId finds its entry and reuses the name it got the first time, without
    // calling assign again. Both operations then share one name.
    auto const [entry, isNew] = byOperationId.try_emplace(*operationId);
    if (isNew) entry->second = unique.assign(*operationId, toFunctionName(*operationId));
    // try_emplace keeps the first name if the same operation object is listed again.
    names_.try_emplace(info.operation, entry->second);
  }
  for (openapi::OperationInfo const& info : openapi::OperationIterator(document)) {
    if (info.operation->operationId()) continue;
    std::string const source = methodAndPathName(info);
    // UniqueNames is given both the method-and-path text and its mapped identifier, as for
    // operationIds.
    names_.try_emplace(info.operation, unique.assign(source, toFunctionName(source)));
  }
}

// at throws std::out_of_range for an operation that the constructor's document did not list.
std::string const& FunctionNames::nameOf(openapi::Operation const* operation) const {
  return names_.at(operation);
}

}  // namespace corvane::openapi_generator::client_fetch
