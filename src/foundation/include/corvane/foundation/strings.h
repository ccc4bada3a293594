#pragma once

// Small byte-string chores shared by every module. All functions are pure and thread-safe;
// character classes are those of the "C" locale (bytes 0x80 and above are neither letters, digits
// nor white space).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// Number of code points of UTF-8 text; malformed text throws utfcpp's exceptions
// (utf8::invalid_utf8, utf8::invalid_code_point, utf8::not_enough_room).
std::size_t utf8Length(std::string const& text);
std::size_t utf8Length(std::string_view text);
// Without this overload a string literal would match both of the above.
std::size_t utf8Length(char const* text);

// Strings read from JSON keep an escaped surrogate that is not half of a pair ("\ud800",
// "\udc00") as the three bytes that would encode it (ED A0 80 to ED BF BF), so that the JSON writer
// can write the same escape back. Output that must be valid UTF-8 (YAML, reports) shows each of
// them as U+FFFD.
bool hasLoneSurrogate(std::string_view text);
std::string replaceLoneSurrogates(std::string_view text);
// The text with U+FFFD for each malformed UTF-8 sequence (such as the bytes of a file name in
// another encoding), for output that must be valid UTF-8.
std::string toValidUtf8(std::string_view text);

std::string asciiToUpper(std::string text);
std::string asciiToLower(std::string text);

// Replaces every occurrence of `from`; text produced by a replacement is never searched again.
void replace(std::string& text, std::string const& from, std::string const& to);
// Replaces every byte that occurs in `chars` by the whole of `replacement`.
void replaceAnyOf(std::string& text, std::string_view chars, std::string_view replacement);

// Three-way comparison of the lower-cased texts (negative, zero or positive).
std::int32_t asciiCompareNoCase(std::string const& left, char const* right);
std::int32_t asciiCompareNoCase(std::string const& left, std::string const& right);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);

std::string trimLeft(std::string const& text);
std::string trimRight(std::string const& text);
std::string trim(std::string const& text);

bool isBlank(std::string const& text);
// Non-empty, starts with a letter or '_', continues with letters, digits or '_'.
bool isIdentifier(std::string const& text);

// Whole-string conversions: std::invalid_argument when nothing or not everything converts,
// std::out_of_range when the value does not fit.
std::int64_t toInt(std::string const& text);
std::uint64_t toUInt(std::string const& text);
double toDouble(std::string const& text);

// Drops the outer blank lines and removes the indentation of a block whose first line is blank.
std::string trimLines(std::string const& text);
// Puts `count` spaces before every line.
std::string indentLines(std::string const& text, std::uint32_t count);

}  // namespace corvane
