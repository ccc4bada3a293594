/*
 * Escapes text for the places generated output puts it: quoted JSON and JavaScript literals, Astro
 * text and attributes, HTML attribute values and URL components. Each function walks the input
 * byte by byte into a result reserved at the input's size. Bytes 0x80 and above pass through
 * unchanged everywhere except in urlEncode, so UTF-8 stays intact. Astro attributes chain two of
 * these: the entities first, then a JSON literal around the result.
 */
#include "corvane/foundation/escape.h"

#include <cstddef>
#include <iterator>

#include "ascii.h"

namespace corvane {
namespace {

// The unsigned cast keeps bytes 0x80 and above, negative as a signed char, from counting as
// control; DEL 0x7F counts along with those below 0x20.
constexpr bool isControl(char c) {
  auto const byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// A backslash, "u00" and the byte's two upper-case hexadecimal digits, the form the JSON writer
// uses; JSON and JavaScript both read it.
void appendUnicodeEscape(std::string& out, char c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto const byte = static_cast<unsigned char>(c);
  out += "\\u00";
  out += kDigits[byte >> 4U];
  out += kDigits[byte & 0x0FU];
}

// Shared by the two quoted literals; `quote` is the delimiter and the only quote escaped.
std::string quotedLiteral(std::string_view text, char quote) {
  std::string result;
  result.reserve(text.size() + 2);
  result += quote;
  for (char const c : text) {
    switch (c) {
      case '\\':
        result += "\\\\";
        break;
      case '\b':
        result += "\\b";
        break;
      case '\t':
        result += "\\t";
        break;
      case '\n':
        result += "\\n";
        break;
      case '\f':
        result += "\\f";
        break;
      case '\r':
        result += "\\r";
        break;
      default:
        // Only the delimiter is escaped, so a JSON literal keeps ' as it is and a JavaScript
        // literal keeps " as it is.
        if (c == quote) {
          result += '\\';
          result += c;
        } else if (isControl(c)) {
          // A raw control byte makes a JSON text invalid and may end a script early.
          appendUnicodeEscape(result, c);
        } else {
          result += c;
        }
    }
  }
  result += quote;
  return result;
}

constexpr bool isUnreserved(char c) {
  return ascii::isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Called only on bytes that passed isHexDigit; letters of either case give 10 to 15, e.g. 'B'
// becomes 'b' and then 11.
constexpr int hexValue(char c) {
  if (ascii::isDigit(c)) {
    return c - '0';
  }
  return ascii::toLower(c) - 'a' + 10;
}

template <typename Iterator>
std::string urlEncodeRange(Iterator first, Iterator last) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string result;
  // The reservation is a lower bound: each escaped byte takes three.
  result.reserve(static_cast<std::size_t>(std::distance(first, last)));
  for (; first != last; ++first) {
    char const c = *first;
    if (isUnreserved(c)) {
      result += c;
      continue;
    }
    // For example, a space 0x20 becomes "%20", and the UTF-8 bytes C3 A9 become "%C3%A9".
    auto const byte = static_cast<unsigned char>(c);
    result += '%';
    result += digits[byte >> 4U];
    result += digits[byte & 0x0FU];
  }
  return result;
}

template <typename Iterator>
std::string urlDecodeRange(Iterator first, Iterator last) {
  std::string result;
  result.reserve(static_cast<std::size_t>(std::distance(first, last)));
  while (first != last) {
    char const c = *first;
    // A '%' that does not start a valid escape is kept, and the bytes after it are read afresh.
    if (c == '%' && std::distance(first, last) >= 3 && ascii::isHexDigit(first[1]) &&
        ascii::isHexDigit(first[2])) {
      // For example, "%2f" and "%2F" both give '/'. The decoded byte is not checked, so it may be
      // NUL or part of invalid UTF-8.
      result += static_cast<char>(hexValue(first[1]) * 16 + hexValue(first[2]));
      first += 3;
      continue;
    }
    result += c;
    ++first;
  }
  return result;
}

}  // namespace

std::string toJsonLiteral(std::string_view text) { return quotedLiteral(text, '"'); }

std::string toJavaScriptLiteral(std::string_view text) { return quotedLiteral(text, '\''); }

std::string escapeControlCharacters(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char const c : text) {
    if (isControl(c)) {
      appendUnicodeEscape(result, c);
    } else {
      result += c;
    }
  }
  return result;
}

// Braces become entities along with the HTML-special characters; the single quote is left as it
// is.
std::string toAstroText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char const c : text) {
    switch (c) {
      case '"':
        result += "&quot;";
        break;
      case '&':
        result += "&amp;";
        break;
      case '<':
        result += "&lt;";
        break;
      case '>':
        result += "&gt;";
        break;
      case '{':
        result += "&lcub;";
        break;
      case '}':
        result += "&rcub;";
        break;
      default:
        result += c;
    }
  }
  return result;
}

// After the entities no double quote is left, so the JSON step changes only backslashes and
// control bytes.
std::string toAstroAttribute(std::string_view text) { return toJsonLiteral(toAstroText(text)); }

// Only '&' and '"' change; '<', '>' and '\'' pass through, so the result belongs only inside a
// double-quoted attribute.
std::string toHtmlAttributeText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char const c : text) {
    if (c == '&') {
      result += "&amp;";
    } else if (c == '"') {
      result += "&quot;";
    } else {
      result += c;
    }
  }
  return result;
}

std::string urlEncode(std::string const& text) { return urlEncodeRange(text.begin(), text.end()); }

std::string urlEncode(std::string_view text) {
  return urlEncodeRange(text.data(), text.data() + text.size());
}

// A string literal would otherwise match both the std::string and std::string_view overloads.
std::string urlEncode(char const* text) { return urlEncode(std::string_view(text)); }

std::string urlDecode(std::string const& text) { return urlDecodeRange(text.begin(), text.end()); }

std::string urlDecode(std::string_view text) {
  return urlDecodeRange(text.data(), text.data() + text.size());
}

std::string urlDecode(char const* text) { return urlDecode(std::string_view(text)); }

}  // namespace corvane
