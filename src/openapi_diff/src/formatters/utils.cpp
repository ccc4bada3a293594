/*
 * Maps the numeric values of ChangeType, ChangeTarget and ChangeSeverity to the words reports
 * print. Each mapping is a constant table indexed by the enumerator's number and read through
 * wordAt. wordAt checks the range and sends any value it cannot name to unreachable, tagged with
 * this file's path and the caller's line. Callers get back an owned std::string, never a null
 * pointer.
 */
#include "formatters/utils.h"

#include <array>
#include <cstddef>

#include "corvane/foundation/assert.h"

namespace corvane::openapi_diff {

namespace {

// Passed to unreachable together with the calling line, so a contract failure names where the bad
// value came in.
constexpr char const* kSourceFile = "src/openapi_diff/src/formatters/utils";

// Indexed by the enumerators' numbers.
constexpr std::array<char const*, 16> kChangeTypeWords = {nullptr,
                                                          "added",
                                                          "removed",
                                                          "modified",
                                                          "property_added",
                                                          "property_removed",
                                                          "property_modified",
                                                          "key_added",
                                                          "key_removed",
                                                          "key_modified",
                                                          "element_added",
                                                          "element_removed",
                                                          "element_modified",
                                                          "extension_added",
                                                          "extension_removed",
                                                          "extension_modified"};

// One word per ChangeTarget, for numbers 0 to 30. A target numbered 31 or more fails in wordAt.
constexpr std::array<char const*, 31> kTargetWords = {"openapi",
                                                      "info",
                                                      "contact",
                                                      "license",
                                                      "server",
                                                      "server_variable",
                                                      "components",
                                                      "paths",
                                                      "path_item",
                                                      "operation",
                                                      "external_documentation",
                                                      "parameter",
                                                      "request_body",
                                                      "media_type",
                                                      "encoding",
                                                      "responses",
                                                      "response",
                                                      "callback",
                                                      "example",
                                                      "link",
                                                      "header",
                                                      "tag",
                                                      "reference",
                                                      "schema",
                                                      "discriminator",
                                                      "xml",
                                                      "security_scheme",
                                                      "oauth_flows",
                                                      "oauth_flow",
                                                      "security_requirement",
                                                      "webhook"};

// Indexes 0 to 3 use the same spellings as severityToString, so a severity's style class matches
// its printed word.
constexpr std::array<char const*, 4> kSeverityClasses = {"none", "non-functional", "non-breaking",
                                                         "breaking"};

// Rejects a negative value, a value at or past N, and any slot holding null. For change types this
// makes the value 0, whose slot is null, a contract failure just like an out-of-range number. E.g.
// 16 fails the bound check on kChangeTypeWords, while 2 returns "removed".
template <std::size_t N>
std::string wordAt(std::array<char const*, N> const& words, std::int32_t value, int line) {
  if (value < 0 || static_cast<std::size_t>(value) >= N ||
      words[static_cast<std::size_t>(value)] == nullptr)
    unreachable(nullptr, kSourceFile, line);
  // The char pointer is converted into a new std::string, so the caller owns the result.
  return words[static_cast<std::size_t>(value)];
}

}  // namespace

std::string changeTypeToString(ChangeType type) {
  // __LINE__ here points a failure report at this function rather than at wordAt.
  return wordAt(kChangeTypeWords, static_cast<std::int32_t>(type), __LINE__);
}

std::string targetToString(ChangeTarget target) {
  return wordAt(kTargetWords, static_cast<std::int32_t>(target), __LINE__);
}

// Severity numbers above 3 have no class, so they fail instead of falling back to a default word.
std::string severityToClassName(ChangeSeverity severity) {
  return wordAt(kSeverityClasses, static_cast<std::int32_t>(severity), __LINE__);
}

}  // namespace corvane::openapi_diff
