/*
 * Reads a URL's scheme as a browser would, lowercased and with tabs and line breaks dropped, and
 * matches it against a short list of unsafe schemes.
 */
#include "corvane/markdown/url_scheme.h"

#include <array>
#include <cstddef>
#include <string>

namespace corvane::markdown {

namespace {

constexpr std::array<std::string_view, 3> kUnsafeSchemes = {"javascript", "vbscript", "data"};
// Longer than any unsafe scheme: reading further cannot change the answer.
constexpr std::size_t kLongestScheme = 10;

bool isIgnoredInside(char c) { return c == '\t' || c == '\n' || c == '\r'; }

bool isSchemeCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

bool hasUnsafeScheme(std::string_view url) {
  std::size_t pos = 0;
  while (pos < url.size() && static_cast<unsigned char>(url[pos]) <= 0x20) ++pos;
  std::string scheme;
  // The loop goes on while at most ten characters are collected, so "javascript" (ten) still
  // reaches its ':'; an eleventh character ends the scan with false.
  for (; pos < url.size() && scheme.size() <= kLongestScheme; ++pos) {
    char c = url[pos];
    if (isIgnoredInside(c)) continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ':') {
      for (auto const unsafe : kUnsafeSchemes) {
        if (scheme == unsafe) return true;
      }
      return false;
    }
    // A '/' or '?' before any ':' means there is no scheme: "/x:y" is relative and gives false.
    if (!isSchemeCharacter(c)) return false;
    scheme += c;
  }
  return false;
}

}  // namespace corvane::markdown
