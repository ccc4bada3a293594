/*
 * Builds resource attributes from a comma-separated key=value text, starting from two defaults.
 * Each entry is split at its first "=", trimmed of spaces and tabs and percent-decoded; entries
 * without "=" or with an empty key are skipped. A key already present has its value replaced in
 * place, later entries winning, and new keys are appended in order.
 */
#include "resource.h"

#include <algorithm>

namespace corvane::telemetry {

namespace {

std::string_view trim(std::string_view text) {
  auto const isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes %XX triplets. Control characters stay (or become) encoded: a record line must stay one
// line.
std::string percentDecode(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both hex digits must be present: a "%4" at the end, or "%zz", is copied as it is.
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      int const byte = hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]);
      // A control byte is not decoded: for "%0A" the "%" is copied here and the "0" and "A" on
      // later turns, so the text stays "%0A".
      if (byte >= 0x20 && byte != 0x7F) {
        result += static_cast<char>(byte);
        i += 2;
        continue;
      }
    }
    auto const raw = static_cast<unsigned char>(text[i]);
    // A raw control byte inside an entry, such as a tab, is written as "%09".
    if (raw < 0x20 || raw == 0x7F) {
      constexpr char hex[] = "0123456789ABCDEF";
      result += '%';
      result += hex[raw >> 4];
      result += hex[raw & 0x0F];
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> makeResource(char const* environmentValue) {
  std::vector<std::pair<std::string, std::string>> resource = {
      {"service.name", "unknown_service"},
      {"telemetry.sdk.language", "cpp"},
  };
  std::string_view rest = environmentValue == nullptr ? "" : environmentValue;
  while (!rest.empty()) {
    // find gives npos for the last entry; min turns it into the entry's end.
    std::size_t const comma = std::min(rest.find(','), rest.size());
    std::string_view const entry = rest.substr(0, comma);
    // comma + 1 is past the end for the last entry, so it is clamped to avoid removing past the
    // end.
    rest.remove_prefix(std::min(comma + 1, rest.size()));
    std::size_t const equals = entry.find('=');
    // Only the first "=" splits, so "a=b=c" gives key "a" and value "b=c".
    if (equals == std::string_view::npos) continue;
    std::string key = percentDecode(trim(entry.substr(0, equals)));
    if (key.empty()) continue;
    std::string value = percentDecode(trim(entry.substr(equals + 1)));
    auto const existing = std::find_if(resource.begin(), resource.end(),
                                       [&](auto const& pair) { return pair.first == key; });
    // Replacing keeps the attribute's position, so overriding "service.name" leaves it first.
    if (existing != resource.end()) {
      existing->second = std::move(value);
    } else {
      resource.emplace_back(std::move(key), std::move(value));
    }
  }
  return resource;
}

}  // namespace corvane::telemetry
