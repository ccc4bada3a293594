#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::markdown {

// The length of the character reference starting at `text[pos]`, or 0 when none starts there.
// Only the syntax is checked: "&#" and 1 to 7 digits, "&#x" and 1 to 6 hexadecimal digits, or
// "&", a letter and up to 47 letters or digits; each closed by ';'.
std::size_t referenceLength(std::string_view text, std::size_t pos);

// Appends the characters one whole reference ("&...;") stands for, escaped like text, so that
// "&lt;" or "&#123;" never becomes markup or an Astro expression. Code point 0, surrogates and
// code points above U+10FFFF become U+FFFD. Returns false, appending nothing, for a name that
// the HTML table of named references lacks.
bool appendDecodedReference(std::string& out, std::string_view reference);

// Appends text escaped like text, with its character references decoded first (escaped again
// like the rest). A '&' that starts no known reference is escaped.
void appendDecodedEscaped(std::string& out, std::string_view text);

}  // namespace corvane::markdown
