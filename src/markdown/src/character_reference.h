#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::markdown {

// The length of the character reference starting at `text[pos]`, or 0 when none starts there.
// Only the syntax is checked: "&#" and 1 to 7 digits, "&#x" and 1 to 6 hexadecimal digits, or
// "&", a letter and up to 47 letters or digits; each closed by ';'.
std::size_t referenceLength(std::string_view text, std::size_t pos);

// Appends the UTF-8 characters one whole reference ("&...;") stands for. Code point 0,
// surrogates and code points above U+10FFFF become U+FFFD. Returns false, appending nothing, for
// a name that the HTML table of named references lacks.
bool appendReferenceCharacters(std::string& out, std::string_view reference);

// The text with every reference that `referenceLength` finds and the table knows replaced by its
// characters. The result is raw text: escape it before it goes into markup, so that "&lt;" or
// "&#123;" never becomes a tag or an Astro expression.
std::string decodeReferences(std::string_view text);

}  // namespace corvane::markdown
