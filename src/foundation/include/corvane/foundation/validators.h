#pragma once

// Checks whether a text is a well-formed value of a named string format (the JSON Schema "format"
// values, content encodings, media types, languages). Each answers false for malformed input and
// never throws; the whole text must match and nothing is trimmed unless stated.

#include <string_view>

namespace corvane {

enum class DateTimeValidationKind {
  DateTime = 0,  // full RFC 3339 date-time
  Date = 1,      // full-date alone
  Time = 2,      // full-time (with its offset) alone
};

bool isLeapYear(unsigned year);
// Days of the month in that year; a month outside 1-12 is a broken internal assumption.
unsigned daysInMonth(unsigned year, unsigned month);

bool isValidDateTime(std::string_view text, DateTimeValidationKind kind);
bool isValidDateTime(std::string_view text);
bool isValidDate(std::string_view text);
bool isValidTime(std::string_view text);
bool isValidEmail(std::string_view text);
bool isValidHostname(std::string_view text);
bool isValidIPv4(std::string_view text);
bool isValidIPv6(std::string_view text);
bool isValidUri(std::string_view text);
bool isValidUriReference(std::string_view text);
bool isValidUriTemplate(std::string_view text);
bool isValidEncoding(std::string_view text);
bool isValidMediaType(std::string_view text);
bool isValidLanguage(std::string_view text);
bool isValidUuid(std::string_view text);
bool isValidJsonPointer(std::string_view text);
bool isValidRelativeJsonPointer(std::string_view text);
bool isValidDuration(std::string_view text);
bool isValidBase64(std::string_view text);
bool isValidRegex(std::string_view text);

}  // namespace corvane
