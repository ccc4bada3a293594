/*
 * Checks JSON values against named format keywords. A validator accepts a node only when it is of
 * the right kind (string or number) and its text or value passes a check. Most of the string
 * validators hand the text to foundation validators through checkString. A fixed table pairs each
 * format name with its validator and a flag for whether it applies to numbers. findFormatCheck
 * looks a name up in that table, and satisfiesFormat applies the entry while letting values of the
 * other kind pass unchecked.
 */
#include "corvane/jv/format_checks.h"

#include <array>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "corvane/foundation/validators.h"
#include "corvane/jv/jv.h"

namespace corvane::jv {

namespace {

// Non-strings fail here without the check being called. satisfiesFormat filters by kind first, so
// this false only reaches callers who call a validator directly.
bool checkString(JV const* node, bool (*check)(std::string_view)) {
  return node->isString() && check(node->stringValue());
}

bool notEmpty(std::string_view text) { return !text.empty(); }
bool dateTime(std::string_view text) { return corvane::isValidDateTime(text); }

}  // namespace

bool validateDate(JV const* node) { return checkString(node, corvane::isValidDate); }
bool validateDateTime(JV const* node) { return checkString(node, dateTime); }
bool validateTime(JV const* node) { return checkString(node, corvane::isValidTime); }
bool validateDuration(JV const* node) { return checkString(node, corvane::isValidDuration); }
bool validateEmail(JV const* node) { return checkString(node, corvane::isValidEmail); }
bool validateIdnEmail(JV const* node) { return checkString(node, corvane::isValidEmail); }
bool validateHostname(JV const* node) { return checkString(node, corvane::isValidHostname); }
bool validateIdnHostname(JV const* node) { return checkString(node, corvane::isValidHostname); }
bool validateIPv4(JV const* node) { return checkString(node, corvane::isValidIPv4); }
bool validateIPv6(JV const* node) { return checkString(node, corvane::isValidIPv6); }
bool validateUri(JV const* node) { return checkString(node, corvane::isValidUri); }
bool validateUriReference(JV const* node) {
  return checkString(node, corvane::isValidUriReference);
}
bool validateIri(JV const* node) { return checkString(node, corvane::isValidUri); }
bool validateIriReference(JV const* node) {
  return checkString(node, corvane::isValidUriReference);
}
bool validateUriTemplate(JV const* node) { return checkString(node, corvane::isValidUriTemplate); }
bool validateUUID(JV const* node) { return checkString(node, corvane::isValidUuid); }
bool validateJsonPointer(JV const* node) { return checkString(node, corvane::isValidJsonPointer); }
bool validateRelativeJsonPointer(JV const* node) {
  return checkString(node, corvane::isValidRelativeJsonPointer);
}
bool validateRegex(JV const* node) { return checkString(node, corvane::isValidRegex); }
// Any non-empty string passes; only the empty string fails.
bool validatePassword(JV const* node) { return checkString(node, notEmpty); }
bool validateBase64(JV const* node) { return checkString(node, corvane::isValidBase64); }
bool validEncoding(JV const* node) { return checkString(node, corvane::isValidEncoding); }
bool validMediaType(JV const* node) { return checkString(node, corvane::isValidMediaType); }
bool validLanguage(JV const* node) { return checkString(node, corvane::isValidLanguage); }

// Accepts integral numbers in the inclusive 32-bit signed range: 2147483647 passes, while
// 2147483648 and 1.5 fail.
bool validateInt32(JV const* node) {
  if (!node->isNumber()) return false;
  auto const& number = node->numberValue();
  return number.isInteger() && number.compare(-2147483648L) >= 0 &&
         number.compare(2147483647L) <= 0;
}

// Same rule as validateInt32, but bounded by the limits of long taken from numeric_limits instead
// of written out.
bool validateInt64(JV const* node) {
  if (!node->isNumber()) return false;
  auto const& number = node->numberValue();
  long const lowest = std::numeric_limits<long>::min();
  long const highest = std::numeric_limits<long>::max();
  return number.isInteger() && number.compare(lowest) >= 0 && number.compare(highest) <= 0;
}

// Accepts any number, integral or not, between -largest and largest inclusive. The compare against
// -largest must give 0 or 1 and the compare against largest must give 0 or -1, so 1e39 is rejected
// while largest itself passes.
bool validateFloat(JV const* node) {
  if (!node->isNumber()) return false;
  auto const& number = node->numberValue();
  double const largest = 3.4028234663852886e38;
  int const low = number.compare(-largest);
  int const high = number.compare(largest);
  return (low == 0 || low == 1) && (high == 0 || high == -1);
}

// Every number passes, with no range bound.
bool validateDouble(JV const* node) { return node->isNumber(); }

namespace {

// Only the last four entries are numeric; all the others check strings. Names must stay unique,
// because emplace in findFormatCheck keeps the first entry stored under a name.
constexpr std::array<FormatCheck, 25> kFormatChecks = {{
    {"date", false, &validateDate},
    {"date-time", false, &validateDateTime},
    {"time", false, &validateTime},
    {"duration", false, &validateDuration},
    {"email", false, &validateEmail},
    {"idn-email", false, &validateIdnEmail},
    {"hostname", false, &validateHostname},
    {"idn-hostname", false, &validateIdnHostname},
    {"ipv4", false, &validateIPv4},
    {"ipv6", false, &validateIPv6},
    {"uri", false, &validateUri},
    {"uri-reference", false, &validateUriReference},
    {"iri", false, &validateIri},
    {"iri-reference", false, &validateIriReference},
    {"uri-template", false, &validateUriTemplate},
    {"uuid", false, &validateUUID},
    {"json-pointer", false, &validateJsonPointer},
    {"relative-json-pointer", false, &validateRelativeJsonPointer},
    {"regex", false, &validateRegex},
    {"password", false, &validatePassword},
    {"byte", false, &validateBase64},
    {"int32", true, &validateInt32},
    {"int64", true, &validateInt64},
    {"float", true, &validateFloat},
    {"double", true, &validateDouble},
}};

}  // namespace

// Builds the name index once, on the first call, from views into the names of the static table,
// which live for the whole program. An unknown name gives nullptr.
FormatCheck const* findFormatCheck(std::string_view name) {
  // Asked for every value a sample check meets.
  static std::unordered_map<std::string_view, FormatCheck const*> const kByName = [] {
    std::unordered_map<std::string_view, FormatCheck const*> byName;
    for (FormatCheck const& format : kFormatChecks) byName.emplace(format.name, &format);
    return byName;
  }();
  auto const found = kByName.find(name);
  return found == kByName.end() ? nullptr : found->second;
}

// A value of the other kind passes. With "int32", a string such as "abc" is not checked and yields
// true; with "email", a number yields true. Only a matching kind reaches the validator.
bool satisfiesFormat(FormatCheck const& format, JV const* node) {
  if (format.numeric ? !node->isNumber() : !node->isString()) return true;
  return format.check(node);
}

}  // namespace corvane::jv
