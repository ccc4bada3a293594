/*
 * Escapes text for HTML or for a URL attribute with one shared scan. A 256-entry table gives each
 * byte one bit per escaping. appendEscaped copies each run of unmarked bytes in one append and
 * hands each marked byte to a writer for that escaping. The HTML writer substitutes an entity. The
 * URL writer percent-encodes, except '&', which becomes an entity.
 */
#include "escaping.h"

#include <array>
#include <cstdint>

namespace corvane::markdown {

namespace {

constexpr std::uint8_t kHtmlBit = 1;
constexpr std::uint8_t kUrlBit = 2;

constexpr std::array<std::uint8_t, 256> makeEscapeMap() {
  std::array<std::uint8_t, 256> map{};
  // Bytes 1 to 31 are control characters, which only URLs encode; HTML content keeps them.
  for (unsigned byte = 1; byte < 32; ++byte) map[byte] = kUrlBit;
  for (unsigned byte = 127; byte < 256; ++byte) map[byte] = kUrlBit;
  for (unsigned char const c : std::string_view(" '[]\\^`|")) map[c] = kUrlBit;
  for (unsigned char const c : std::string_view("\"&<>{}")) map[c] = kHtmlBit | kUrlBit;
  // NUL gets only the HTML bit, so the HTML escaping reaches the empty default of htmlReplacement
  // and the byte disappears.
  map[0] = kHtmlBit;
  return map;
}

// Which bytes each escaping rewrites; unmarked runs are appended in one piece.
constexpr std::array<std::uint8_t, 256> kEscapeMap = makeEscapeMap();

bool isMarked(char c, std::uint8_t bit) {
  return (kEscapeMap[static_cast<unsigned char>(c)] & bit) != 0;
}

std::string_view htmlReplacement(char c) {
  switch (c) {
    case '"':
      return "&quot;";
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '{':
      return "&lcub;";
    case '}':
      return "&rcub;";
    default:
      return {};  // NUL
  }
}

void appendUrlByte(std::string& out, char c) {
  if (c == '&') {
    out += "&amp;";
    return;
  }
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto const byte = static_cast<unsigned char>(c);
  out += '%';
  // High nibble, then low nibble: 0xC3 gives 'C' from 12 and '3' from 3, written as "%C3".
  out += kDigits[byte >> 4U];
  out += kDigits[byte & 0x0FU];
}

template <typename AppendMarked>
void appendEscaped(std::string& out, std::string_view text, std::uint8_t bit,
                   AppendMarked appendMarked) {
  std::size_t runStart = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if (!isMarked(text[pos], bit)) continue;
    // Flushes the unmarked run before the marked byte. For "a<b" this appends "a", then "&lt;",
    // and leaves runStart at 2.
    out.append(text, runStart, pos - runStart);
    appendMarked(text[pos]);
    runStart = pos + 1;
  }
  // Appends the tail after the last marked byte. Empty text appends nothing.
  out.append(text, runStart, std::string_view::npos);
}

}  // namespace

void appendHtmlEscaped(std::string& out, std::string_view text) {
  appendEscaped(out, text, kHtmlBit, [&out](char c) { out += htmlReplacement(c); });
}

void appendUrlEscaped(std::string& out, std::string_view url) {
  appendEscaped(out, url, kUrlBit, [&out](char c) { appendUrlByte(out, c); });
}

}  // namespace corvane::markdown
