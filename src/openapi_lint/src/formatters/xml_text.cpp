#include "formatters/xml_text.h"

#include <cstddef>
#include <cstdint>

#include "corvane/foundation/strings.h"

namespace corvane::openapi_lint {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at` that starts with a byte of 0x80 or above,
// or 0 when it is malformed (overlong, a surrogate, beyond U+10FFFF or cut short). `codePoint`
// receives its value.
std::size_t sequenceLength(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
  auto const lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  std::uint32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1Fu;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0Fu;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07u;
    minimum = 0x10000;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (std::size_t offset = 1; offset < length; ++offset) {
    auto const byte = static_cast<unsigned char>(text[at + offset]);
    if (!isContinuation(byte)) return 0;
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  bool const isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < minimum || codePoint > 0x10FFFF || isSurrogate) return 0;
  return length;
}

void appendAscii(std::string& out, char character) {
  switch (character) {
    case '&':
      out += "&amp;";
      return;
    case '<':
      out += "&lt;";
      return;
    case '>':
      out += "&gt;";
      return;
    case '"':
      out += "&quot;";
      return;
    case '\t':
    case '\n':
    case '\r':
      out += character;
      return;
    default:
      if (static_cast<unsigned char>(character) < 0x20) {
        out += kReplacement;
      } else {
        out += character;
      }
  }
}

}  // namespace

std::string toXmlText(std::string_view text) {
  // One U+FFFD for each lone surrogate kept from a JSON escape, not one per byte.
  if (hasLoneSurrogate(text)) return toXmlText(replaceLoneSurrogates(text));
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      appendAscii(out, text[at++]);
      continue;
    }
    std::uint32_t codePoint = 0;
    std::size_t const length = sequenceLength(text, at, codePoint);
    if (length == 0) {
      out += kReplacement;
      ++at;
      continue;
    }
    if (codePoint == 0xFFFE || codePoint == 0xFFFF) {
      out += kReplacement;
    } else {
      out.append(text, at, length);
    }
    at += length;
  }
  return out;
}

}  // namespace corvane::openapi_lint
