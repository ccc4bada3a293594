#pragma once

// Literals for generated code and pages, and percent-encoding for URLs. All work byte by byte,
// leave bytes 0x80 and above alone and never fail.

#include <string>
#include <string_view>

namespace corvane {

// A double-quoted literal: backslash and '"' are escaped, \b, \t, \n, \f and \r take their short
// forms and every other control byte (0x00 to 0x1F, 0x7F) the form \u00XX.
std::string toJsonLiteral(std::string_view text);
// The same with single quotes: "'" is escaped and '"' is copied.
std::string toJavaScriptLiteral(std::string_view text);
// The text with every control byte (0x00 to 0x1F, 0x7F) written as \u00XX, for messages that
// quote a document: a NUL would end the message where it is printed, and other control bytes
// would reach the terminal.
std::string escapeControlCharacters(std::string_view text);
// Replaces " & < > { } by "&quot;", "&amp;", "&lt;", "&gt;", "&lcub;" and "&rcub;".
std::string toAstroText(std::string_view text);
// toJsonLiteral(toAstroText(text)).
std::string toAstroAttribute(std::string_view text);
// Text for the inside of a double-quoted HTML attribute, quotes not included: only '&' and '"'
// are escaped, so values such as "/pets/{petId}" and "<absent>" stay as written (Astro reads
// braces in a quoted value as text).
std::string toHtmlAttributeText(std::string_view text);

// Keeps the unreserved characters of RFC 3986 (letters, digits, - . _ ~) and writes every other
// byte as '%' and two upper-case hexadecimal digits.
std::string urlEncode(std::string const& text);
std::string urlEncode(std::string_view text);
// Without this overload a string literal would match both of the above.
std::string urlEncode(char const* text);

// Turns each '%' followed by two hexadecimal digits into that byte; any other '%' stays, and
// '+' is not a space.
std::string urlDecode(std::string const& text);
std::string urlDecode(std::string_view text);
std::string urlDecode(char const* text);

}  // namespace corvane
