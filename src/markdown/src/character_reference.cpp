#include "character_reference.h"

#include <cstdint>
#include <iterator>

#include <utf8.h>

// md4c-html's table of the HTML standard's named character references. md4c installs no header
// for it, so it is declared here to match the library's definition. Names are looked up whole,
// "&" and ";" included.
extern "C" {
struct entity {
  char const* name;
  unsigned codepoints[2];
};
struct entity const* entity_lookup(char const* name, std::size_t name_size);
}

namespace corvane::markdown {

namespace {

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;
constexpr std::uint32_t kLastCodePoint = 0x10FFFF;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isHexDigit(char c) { return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

std::uint32_t hexValue(char c) {
  return isDigit(c) ? static_cast<std::uint32_t>(c - '0')
                    : static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
}

// Counts the characters from `pos` that satisfy `accept`, up to `limit`.
template <typename Predicate>
std::size_t countWhile(std::string_view text, std::size_t pos, std::size_t limit,
                       Predicate accept) {
  std::size_t count = 0;
  while (count < limit && pos + count < text.size() && accept(text[pos + count])) ++count;
  return count;
}

bool isAlphanumeric(char c) { return isLetter(c) || isDigit(c); }

// The length of the part between '&' (at `pos`) and ';', or 0 when it is no reference.
std::size_t referenceBodyLength(std::string_view text, std::size_t pos) {
  std::size_t const start = pos + 1;
  if (start >= text.size()) return 0;
  if (text[start] != '#') {
    if (!isLetter(text[start])) return 0;
    return 1 + countWhile(text, start + 1, 47, isAlphanumeric);
  }
  if (start + 1 < text.size() && (text[start + 1] == 'x' || text[start + 1] == 'X')) {
    std::size_t const digits = countWhile(text, start + 2, 6, isHexDigit);
    return digits == 0 ? 0 : 2 + digits;
  }
  std::size_t const digits = countWhile(text, start + 1, 7, isDigit);
  return digits == 0 ? 0 : 1 + digits;
}

// The code point of "&#...;" or "&#x...;". Values beyond Unicode stop growing, so no number wraps
// round to a valid code point.
std::uint32_t numericCodePoint(std::string_view reference) {
  bool const hex = reference.size() > 2 && (reference[2] == 'x' || reference[2] == 'X');
  std::string_view const digits = reference.substr(hex ? 3 : 2, reference.size() - (hex ? 4 : 3));
  std::uint32_t const base = hex ? 16 : 10;
  std::uint32_t value = 0;
  for (char const c : digits) {
    value = value * base + hexValue(c);
    if (value > kLastCodePoint) return kLastCodePoint + 1;
  }
  return value;
}

bool isSurrogate(std::uint32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

void appendCodePoint(std::string& out, std::uint32_t codePoint) {
  if (codePoint == 0 || codePoint > kLastCodePoint || isSurrogate(codePoint)) {
    codePoint = kReplacementCharacter;
  }
  utf8::append(codePoint, std::back_inserter(out));
}

}  // namespace

std::size_t referenceLength(std::string_view text, std::size_t pos) {
  std::size_t const body = referenceBodyLength(text, pos);
  std::size_t const end = pos + 1 + body;
  return body != 0 && end < text.size() && text[end] == ';' ? body + 2 : 0;
}

bool appendReferenceCharacters(std::string& out, std::string_view reference) {
  if (reference.size() > 3 && reference[1] == '#') {
    appendCodePoint(out, numericCodePoint(reference));
    return true;
  }
  auto const* const found = entity_lookup(reference.data(), reference.size());
  if (found == nullptr) return false;
  appendCodePoint(out, found->codepoints[0]);
  if (found->codepoints[1] != 0) appendCodePoint(out, found->codepoints[1]);
  return true;
}

std::string decodeReferences(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t const length = text[pos] == '&' ? referenceLength(text, pos) : 0;
    if (length != 0 && appendReferenceCharacters(decoded, text.substr(pos, length))) {
      pos += length;
      continue;
    }
    decoded += text[pos++];
  }
  return decoded;
}

}  // namespace corvane::markdown
