/*
 * Checks strings against fixed text formats: dates and times with leap seconds, e-mail addresses,
 * host names, IPv4 and IPv6 addresses, UUIDs, JSON pointers and relative ones, durations, base64,
 * media types and language codes. URI templates and regular expressions go to their own parsers.
 * The date and time readers share a position that readDigits and readChar move only on a match, so
 * a failed read can be followed by another try at the same spot. The address checks split text
 * with forEachPiece and stop at the first bad piece.
 */
#include "corvane/foundation/validators.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <unordered_set>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/regex.h"
#include "corvane/uri_template/uri_template.h"

// The fixed formats are matched by hand rather than by regular expressions: each runs in one pass
// over the text, whatever its length.

namespace corvane {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool allOf(std::string_view text, bool (*predicate)(char)) {
  return std::all_of(text.begin(), text.end(), predicate);
}

// Reads `count` digits at `pos` as a number; false when any of them is missing or not a digit.
bool readDigits(std::string_view text, std::size_t& pos, std::size_t count, unsigned& value) {
  // A field cut short by the end of the text fails before any character is read. On failure `pos`
  // is unchanged, but `value` may hold part of the digits.
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    char const c = text[pos + i];
    if (!isDigit(c)) return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  pos += count;
  return true;
}

bool readChar(std::string_view text, std::size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

struct Date {
  unsigned year = 0;
  unsigned month = 0;
  unsigned day = 0;
};

// full-date = 4DIGIT "-" 2DIGIT "-" 2DIGIT, with a real month and day.
bool readDate(std::string_view text, std::size_t& pos, Date& date) {
  // The month is range-checked before daysInMonth sees it, because && stops at the first false and
  // daysInMonth has no answer outside 1-12. Example: "2023-02-29" fails on the day, since 2023 is
  // not a leap year.
  return readDigits(text, pos, 4, date.year) && readChar(text, pos, '-') &&
         readDigits(text, pos, 2, date.month) && date.month >= 1 && date.month <= 12 &&
         readChar(text, pos, '-') && readDigits(text, pos, 2, date.day) && date.day >= 1 &&
         date.day <= daysInMonth(date.year, date.month);
}

// full-time = HH ":" MM ":" SS [ "." 1*DIGIT ] ( "Z" / "z" / ("+" / "-") HH ":" MM ), to the end.
// Sets `leapSecond` when the second is 60; that is valid only at 23:59 UTC.
bool readTime(std::string_view text, std::size_t& pos, bool& leapSecond) {
  unsigned hour = 0, minute = 0, second = 0;
  // A second of 60 passes here; whether it may stand is decided once the offset is known.
  if (!(readDigits(text, pos, 2, hour) && hour <= 23 && readChar(text, pos, ':') &&
        readDigits(text, pos, 2, minute) && minute <= 59 && readChar(text, pos, ':') &&
        readDigits(text, pos, 2, second) && second <= 60)) {
    return false;
  }
  // A "." must be followed by at least one digit, so "12:00:00.Z" fails.
  if (readChar(text, pos, '.')) {
    std::size_t const start = pos;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    if (pos == start) return false;
  }
  // A zone is required: "12:00:00" alone fails.
  if (pos >= text.size()) return false;
  int offsetMinutes = 0;
  // The zone's first character is consumed whatever it is; anything but "+", "-", "Z" or "z" fails
  // below.
  char const sign = text[pos++];
  if (sign == '+' || sign == '-') {
    unsigned offsetHour = 0, offsetMinute = 0;
    if (!(readDigits(text, pos, 2, offsetHour) && offsetHour <= 23 && readChar(text, pos, ':') &&
          readDigits(text, pos, 2, offsetMinute) && offsetMinute <= 59)) {
      return false;
    }
    // A "-" offset is stored negative, so subtracting it below turns local minutes into UTC
    // minutes.
    offsetMinutes = static_cast<int>(offsetHour * 60 + offsetMinute) * (sign == '-' ? -1 : 1);
  } else if (sign != 'Z' && sign != 'z') {
    return false;
  }
  if (pos != text.size()) return false;
  leapSecond = second == 60;
  if (!leapSecond) return true;
  // Example: "00:59:60+01:00" gives 59 - 60 = -1, wrapped to 1439, which is 23:59 UTC, so it
  // passes. "23:59:60+01:00" gives 1379 and fails.
  int utcMinute = static_cast<int>(hour * 60 + minute) - offsetMinutes;
  // Only a negative result wraps. A late time with a negative offset gives more than 1439 and
  // fails, as it is not 23:59 UTC.
  if (utcMinute < 0) utcMinute += 1440;
  return utcMinute == 1439;
}

// The days after which a leap second has been inserted, as written in the text (not moved by the
// offset).
bool isLeapSecondDate(Date const& date) {
  constexpr std::array<unsigned, 11> june = {1972, 1981, 1982, 1983, 1985, 1992,
                                             1993, 1994, 1997, 2012, 2015};
  constexpr std::array<unsigned, 16> december = {1972, 1973, 1974, 1975, 1976, 1977, 1978, 1979,
                                                 1987, 1989, 1990, 1995, 1998, 2005, 2008, 2016};
  // Only the last day of June or December can carry a leap second; any other date refuses one.
  if (date.month == 6 && date.day == 30) {
    return std::find(june.begin(), june.end(), date.year) != june.end();
  }
  if (date.month == 12 && date.day == 31) {
    return std::find(december.begin(), december.end(), date.year) != december.end();
  }
  return false;
}

}  // namespace

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool isLeapYear(unsigned year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

unsigned daysInMonth(unsigned year, unsigned month) {
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return isLeapYear(year) ? 29 : 28;
    default:
      // Reached only for a month outside 1-12; readDate filters those out before calling.
      unreachable(nullptr, "src/foundation/src/validators.cpp", __LINE__);
  }
}

bool isValidDateTime(std::string_view text, DateTimeValidationKind kind) {
  std::size_t pos = 0;
  Date date;
  bool leapSecond = false;
  switch (kind) {
    case DateTimeValidationKind::Date:
      // readDate stops after the day, so trailing text is caught by the length check.
      return readDate(text, pos, date) && pos == text.size();
    case DateTimeValidationKind::Time:
      // readTime insists on reaching the end of the text. With no date to check, it accepts
      // 23:59:60 UTC on any day.
      return readTime(text, pos, leapSecond);
    case DateTimeValidationKind::DateTime:
      if (!readDate(text, pos, date)) return false;
      // A failed readChar leaves `pos` in place, so the lowercase separator is tried at the same
      // spot.
      if (!readChar(text, pos, 'T') && !readChar(text, pos, 't')) return false;
      // A leap second needs both 23:59 UTC and a date in the table: "2016-12-31T23:59:60Z" passes,
      // while "2017-12-31T23:59:60Z" fails.
      return readTime(text, pos, leapSecond) && (!leapSecond || isLeapSecondDate(date));
  }
  return false;
}

bool isValidDateTime(std::string_view text) {
  return isValidDateTime(text, DateTimeValidationKind::DateTime);
}
bool isValidDate(std::string_view text) {
  return isValidDateTime(text, DateTimeValidationKind::Date);
}
bool isValidTime(std::string_view text) {
  return isValidDateTime(text, DateTimeValidationKind::Time);
}

namespace {

bool isAtomChar(char c) {
  if (isLetter(c) || isDigit(c)) return true;
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '/':
    case '=':
    case '?':
    case '^':
    case '_':
    case '`':
    case '{':
    case '|':
    case '}':
    case '~':
      return true;
    default:
      return false;
  }
}

// Printable ASCII from "!" to "~", minus the brackets and the backslash. No dot is required in the
// domain.
bool isDomainChar(char c) { return c >= 0x21 && c <= 0x7E && c != '[' && c != '\\' && c != ']'; }

// Reads a local part (dot-atom or quoted string) and returns where it ends, or npos.
std::size_t localPartEnd(std::string_view text) {
  // A quoted local part ends at the next quote; nothing inside it is checked.
  if (!text.empty() && text.front() == '"') {
    std::size_t const close = text.find('"', 1);
    return close == std::string_view::npos ? close : close + 1;
  }
  std::size_t pos = 0;
  while (true) {
    std::size_t const atomStart = pos;
    while (pos < text.size() && isAtomChar(text[pos])) ++pos;
    // An empty atom fails, so a leading dot, two dots in a row or a trailing dot ("a.@x") ends the
    // read with npos.
    if (pos == atomStart) return std::string_view::npos;
    if (pos < text.size() && text[pos] == '.') {
      ++pos;
      continue;
    }
    return pos;
  }
}

}  // namespace

bool isValidEmail(std::string_view text) {
  std::size_t const end = localPartEnd(text);
  // The local part must be followed at once by "@" and a non-empty domain.
  if (end == std::string_view::npos || end >= text.size() || text[end] != '@') return false;
  std::string_view const domain = text.substr(end + 1);
  return !domain.empty() && allOf(domain, isDomainChar);
}

bool isValidHostname(std::string_view text) {
  // The last character must be a letter or digit, which also rejects a trailing dot or hyphen.
  if (text.empty() || !(isLetter(text.back()) || isDigit(text.back()))) return false;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = text.find('.', start);
    if (dot == std::string_view::npos) dot = text.size();
    std::string_view const label = text.substr(start, dot - start);
    // Each label has 1 to 63 characters and starts with a letter, so "a..b", ".a" and "1a" fail.
    if (label.empty() || label.size() > 63 || !isLetter(label.front())) return false;
    for (char c : label) {
      if (!isLetter(c) && !isDigit(c) && c != '-') return false;
    }
    if (dot == text.size()) return true;
    start = dot + 1;
  }
}

namespace {

// Splits at every `separator`; empty pieces are kept.
template <typename Visit>
bool forEachPiece(std::string_view text, char separator, Visit visit) {
  std::size_t start = 0;
  while (true) {
    // A missing separator gives npos, clamped to the size so that the last piece reaches the end.
    std::size_t const end = std::min(text.find(separator, start), text.size());
    // The visitor learns whether the piece is the last, and returning false stops the walk.
    if (!visit(text.substr(start, end - start), end == text.size())) return false;
    if (end == text.size()) return true;
    start = end + 1;
  }
}

// A dotted quad of decimal numbers 0-255, with leading zeros allowed when `allowLeadingZeros`.
bool isDottedQuad(std::string_view text, bool allowLeadingZeros) {
  int count = 0;
  // `count` also takes in a piece that fails, but `valid` is then false, so the count decides only
  // for well-formed text: "1.2.3" gives 3 and fails, as does "1.2.3.4.5" with 5.
  bool const valid = forEachPiece(text, '.', [&](std::string_view piece, bool) {
    ++count;
    if (piece.empty() || !allOf(piece, isDigit)) return false;
    if (!allowLeadingZeros && piece.size() > 1 && piece.front() == '0') return false;
    unsigned value = 0;
    for (char c : piece) {
      value = value * 10 + static_cast<unsigned>(c - '0');
      // Checked after each digit, so a long run of digits stops before it can overflow; "256"
      // fails at its third digit.
      if (value > 255) return false;
    }
    return true;
  });
  return valid && count == 4;
}

// Counts the 16-bit groups of one side of an IPv6 address; a dotted quad counts two and may only
// end the address. Returns -1 when the side is malformed.
int countIPv6Groups(std::string_view side, bool mayEndWithQuad) {
  // An empty side is what lies before or after a "::" at either end, and it holds no groups.
  if (side.empty()) return 0;
  int groups = 0;
  bool const valid = forEachPiece(side, ':', [&](std::string_view piece, bool last) {
    // Only the last piece, and only where mayEndWithQuad allows it, may be a dotted quad. It
    // counts as two groups and may have leading zeros.
    if (last && mayEndWithQuad && piece.find('.') != std::string_view::npos) {
      groups += 2;
      return isDottedQuad(piece, true);
    }
    ++groups;
    return !piece.empty() && piece.size() <= 4 && allOf(piece, isHexDigit);
  });
  return valid ? groups : -1;
}

}  // namespace

bool isValidIPv4(std::string_view text) { return isDottedQuad(text, false); }

bool isValidIPv6(std::string_view text) {
  if (text.empty()) return false;
  std::size_t const doubleColon = text.find("::");
  if (doubleColon == std::string_view::npos) return countIPv6Groups(text, true) == 8;
  // A second "::" is refused; searching from doubleColon + 1 also catches ":::".
  if (text.find("::", doubleColon + 1) != std::string_view::npos) return false;
  std::string_view const right = text.substr(doubleColon + 2);
  int const leftGroups = countIPv6Groups(text.substr(0, doubleColon), false);
  int const rightGroups = countIPv6Groups(right, true);
  // With "::" the written groups may number at most eight, and the gap stands for the rest.
  return leftGroups >= 0 && rightGroups >= 0 && leftGroups + rightGroups <= 8;
}

bool isValidUriTemplate(std::string_view text) { return uri_template::isValid(text); }

bool isValidEncoding(std::string_view text) {
  constexpr std::array<std::string_view, 7> supportedEncodings = {
      "7bit", "8bit", "binary", "quoted-printable", "base16", "base32", "base64"};
  // Exact match, so case counts: "BASE64" fails.
  return std::find(supportedEncodings.begin(), supportedEncodings.end(), text) !=
         supportedEncodings.end();
}

bool isValidMediaType(std::string_view text) {
  constexpr std::array<std::string_view, 11> knownTypes = {
      "*",       "application", "audio",     "example", "font", "image",
      "message", "model",       "multipart", "text",    "video"};
  // Only membership matters, so each subtype is listed once.
  constexpr std::array<std::string_view, 58> knownSubtypes = {
      "*",
      "atom+xml",
      "base64",
      "ecmascript",
      "edi-x12",
      "edifact",
      "json",
      "javascript",
      "mp4",
      "mpeg",
      "octet-stream",
      "ogg",
      "pdf",
      "png",
      "postscript",
      "problem+json",
      "soap+xml",
      "xhtml+xml",
      "xml-dtd",
      "xop+xml",
      "zip",
      "gzip",
      "x-gzip",
      "x-www-form-urlencoded",
      "form-data",
      "plain",
      "csv",
      "html",
      "css",
      "xml",
      "vnd.api+json",
      "vnd.google-earth.kml+xml",
      "vnd.google-earth.kmz",
      "vnd.ms-excel",
      "vnd.ms-fontobject",
      "vnd.ms-powerpoint",
      "vnd.oasis.opendocument.graphics",
      "vnd.oasis.opendocument.presentation",
      "vnd.oasis.opendocument.spreadsheet",
      "vnd.oasis.opendocument.text",
      "vnd.openxmlformats-officedocument.presentationml.presentation",
      "vnd.openxmlformats-officedocument.spreadsheetml.sheet",
      "vnd.openxmlformats-officedocument.wordprocessingml.document",
      "vnd.visio",
      "vnd.wap.wml",
      "vnd.wap.wmlc",
      "vnd.wap.wmlscript",
      "vnd.wap.wmlscriptc",
      "x-abiword",
      "x-bzip",
      "x-bzip2",
      "x-csh",
      "x-rar-compressed",
      "x-sh",
      "x-shockwave-flash",
      "x-tar",
      "xslt+xml",
      "xul",
  };
  // White space before the type is skipped, but none before the slash: " text/plain" passes, while
  // "text /plain" fails.
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  std::string_view const rest = text.substr(start);
  std::size_t const slash = rest.find('/');
  std::string_view const type = rest.substr(0, slash);
  std::string_view subtype;
  if (slash != std::string_view::npos) {
    subtype = rest.substr(slash + 1);
    // Parameters after ";" and anything after white space are dropped, so "text/plain;
    // charset=utf-8" is checked as "text/plain".
    auto const end = std::find_if(subtype.begin(), subtype.end(), [](char c) {
      return c == ';' || std::isspace(static_cast<unsigned char>(c));
    });
    subtype = subtype.substr(0, static_cast<std::size_t>(end - subtype.begin()));
  }
  // Type and subtype are looked up separately, so any listed type pairs with any listed subtype.
  // Without a slash the subtype is empty and fails.
  return std::find(knownTypes.begin(), knownTypes.end(), type) != knownTypes.end() &&
         std::find(knownSubtypes.begin(), knownSubtypes.end(), subtype) != knownSubtypes.end();
}

bool isValidLanguage(std::string_view text) {
  // The two-letter codes of ISO 639-1 as assigned today (the withdrawn "bh" is not one).
  static std::unordered_set<std::string_view> const iso693_1 = {
      "aa", "ab", "ae", "af", "ak", "am", "an", "ar", "as", "av", "ay", "az", "ba", "be", "bg",
      "bi", "bm", "bn", "bo", "br", "bs", "ca", "ce", "ch", "co", "cr", "cs", "cu", "cv", "cy",
      "da", "de", "dv", "dz", "ee", "el", "en", "eo", "es", "et", "eu", "fa", "ff", "fi", "fj",
      "fo", "fr", "fy", "ga", "gd", "gl", "gn", "gu", "gv", "ha", "he", "hi", "ho", "hr", "ht",
      "hu", "hy", "hz", "ia", "id", "ie", "ig", "ii", "ik", "io", "is", "it", "iu", "ja", "jv",
      "ka", "kg", "ki", "kj", "kk", "kl", "km", "kn", "ko", "kr", "ks", "ku", "kv", "kw", "ky",
      "la", "lb", "lg", "li", "ln", "lo", "lt", "lu", "lv", "mg", "mh", "mi", "mk", "ml", "mn",
      "mr", "ms", "mt", "my", "na", "nb", "nd", "ne", "ng", "nl", "nn", "no", "nr", "nv", "ny",
      "oc", "oj", "om", "or", "os", "pa", "pi", "pl", "ps", "pt", "qu", "rm", "rn", "ro", "ru",
      "rw", "sa", "sc", "sd", "se", "sg", "si", "sk", "sl", "sm", "sn", "so", "sq", "sr", "ss",
      "st", "su", "sv", "sw", "ta", "te", "tg", "th", "ti", "tk", "tl", "tn", "to", "tr", "ts",
      "tt", "tw", "ty", "ug", "uk", "ur", "uz", "ve", "vi", "vo", "wa", "wo", "xh", "yi", "yo",
      "za", "zh", "zu"};
  // The set is built on the first call. Lookup is exact and case-sensitive, so "EN" fails.
  return iso693_1.contains(text);
}

bool isValidUuid(std::string_view text) {
  // 8-4-4-4-12 hexadecimal digits in either case; the variant digit (first of the fourth group)
  // is 0, 8, 9, a or b.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Indices 8, 13, 18 and 23 are the hyphens of the 8-4-4-4-12 layout. Index 19 is the first
    // digit of the fourth group.
    bool const hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen ? text[i] != '-' : !isHexDigit(text[i])) return false;
  }
  char const variant = static_cast<char>(std::tolower(static_cast<unsigned char>(text[19])));
  return variant == '0' || variant == '8' || variant == '9' || variant == 'a' || variant == 'b';
}

bool isValidJsonPointer(std::string_view text) {
  // The empty pointer names the whole document.
  if (text.empty()) return true;
  if (text.front() != '/') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every "~" must start "~0" or "~1": "/a~1b" passes, while "/a~2" and "/a~" fail.
    if (text[i] == '~' && (i + 1 == text.size() || (text[i + 1] != '0' && text[i + 1] != '1'))) {
      return false;
    }
  }
  return true;
}

namespace {

// "0" or a digit 1-9 followed by digits.
bool isNonNegativeInteger(std::string_view text) {
  return text == "0" ||
         (!text.empty() && text.front() >= '1' && text.front() <= '9' && allOf(text, isDigit));
}

// non-negative-integer [ ("+" / "-") positive-integer ]
bool isOriginSpec(std::string_view text) {
  std::size_t const sign = text.find_first_of("+-");
  if (sign == std::string_view::npos) return isNonNegativeInteger(text);
  std::string_view const index = text.substr(sign + 1);
  // The index after a sign must be positive: "0+1" passes, while "0+0" and "0+" fail.
  return isNonNegativeInteger(text.substr(0, sign)) && index != "0" && isNonNegativeInteger(index);
}

}  // namespace

bool isValidRelativeJsonPointer(std::string_view text) {
  if (text.empty()) return false;
  std::size_t const separator = text.find_first_of("/#");
  // With no "/" or "#", the whole text is the origin, e.g. "2".
  if (separator == std::string_view::npos) return isOriginSpec(text);
  if (!isOriginSpec(text.substr(0, separator))) return false;
  // After "#" the rest is read as a JSON pointer, so "1#" passes as the empty pointer.
  if (text[separator] == '#') return isValidJsonPointer(text.substr(separator + 1));
  // The pointer keeps its leading "/": "1/a" checks "1" and "/a".
  return isValidJsonPointer(text.substr(separator));
}

namespace {

// Reads the components `1*DIGIT unit` whose units appear, in order, in `units`; returns how many.
// Stops before anything else.
int readDurationComponents(std::string_view text, std::size_t& pos, std::string_view units) {
  int count = 0;
  while (pos < text.size() && isDigit(text[pos])) {
    std::size_t end = pos;
    while (end < text.size() && isDigit(text[end])) ++end;
    // Digits running to the end of the text have no unit and fail.
    if (end == text.size()) return -1;
    std::size_t const unit = units.find(text[end]);
    if (unit == std::string_view::npos) return -1;
    // Dropping the units up to the one used keeps them in order and each used at most once, so
    // "P1D1Y" fails on the Y.
    units.remove_prefix(unit + 1);
    pos = end + 1;
    ++count;
  }
  return count;
}

}  // namespace

bool isValidDuration(std::string_view text) {
  // P[nY][nM][nD][T[nH][nM][nS]] with at least one component, and at least one after a T; or PnW.
  if (text.size() < 2 || text.front() != 'P') return false;
  std::size_t pos = 1;
  std::size_t digits = pos;
  while (digits < text.size() && isDigit(text[digits])) ++digits;
  // The week form stands alone: "P3W" passes, while "P3W1D" falls through and fails on the W.
  if (digits > pos && digits + 1 == text.size() && text.back() == 'W') return true;
  int const dateComponents = readDurationComponents(text, pos, "YMD");
  if (dateComponents < 0) return false;
  // Without a T, at least one date component is needed.
  if (pos == text.size()) return dateComponents > 0;
  if (text[pos] != 'T') return false;
  ++pos;
  int const timeComponents = readDurationComponents(text, pos, "HMS");
  // "PT" alone or "P1DT" fails, because a T needs a component after it.
  return timeComponents > 0 && pos == text.size();
}

bool isValidBase64(std::string_view text) {
  // Standard alphabet with "=" padding; the unused bits of the last character are not checked.
  if (text.size() % 4 != 0) return false;
  std::size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // More than two "=" fails, and an "=" before the padding is caught by the alphabet check. "QQ=="
  // passes, and so does the empty text.
  if (padding > 2) return false;
  return allOf(text.substr(0, text.size() - padding),
               [](char c) { return isLetter(c) || isDigit(c) || c == '+' || c == '/'; });
}

bool isValidRegex(std::string_view text) {
  // Only RegexError means invalid; any other exception from compiling passes out of this function.
  try {
    Regex const compiled(text);
    return true;
  } catch (RegexError const&) {
    return false;
  }
}

}  // namespace corvane
