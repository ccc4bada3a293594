/*
 * Decodes standard base64 text. The length must be a multiple of four, up to two trailing "=" are
 * dropped, and the remaining characters feed six bits each into an accumulator. A byte is emitted
 * each time eight bits are held, and anything else raises one error message.
 */
#include "draft7/base64.h"

#include <stdexcept>

namespace corvane::jv::schema::draft7 {
namespace {

// The six bits a character stands for, or -1 outside the alphabet.
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

[[noreturn]] void malformed() { throw std::runtime_error("invalid base64 text"); }

}  // namespace

std::string decodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) malformed();
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::string_view const body = text.substr(0, text.size() - padding);
  std::string decoded;
  // Three bytes per four characters is an upper bound, reached when there is no padding.
  decoded.reserve(text.size() / 4 * 3);
  unsigned bits = 0;
  int held = 0;
  for (char const c : body) {
    int const value = sextet(c);
    if (value < 0) malformed();
    // Older bits shift out of the top of `bits`, and only the low `held` plus eight bits are ever
    // read. For example, body "abc" gives 18 bits: bytes are emitted at 12 and 18 bits, and 2
    // leftover bits are dropped.
    bits = (bits << 6) | static_cast<unsigned>(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      decoded += static_cast<char>((bits >> held) & 0xFFu);
    }
  }
  return decoded;
}

}  // namespace corvane::jv::schema::draft7
