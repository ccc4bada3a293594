#include "corvane/foundation/strings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <utf8.h>

#include "ascii.h"

namespace corvane {

std::size_t utf8Length(std::string const& text) { return utf8Length(std::string_view(text)); }

std::size_t utf8Length(std::string_view text) {
  // utf8::distance is the checked walk: it rejects overlong forms, surrogates, values above
  // U+10FFFF and cut-off sequences with its own exceptions, which callers catch by type.
  return static_cast<std::size_t>(utf8::distance(text.begin(), text.end()));
}

std::size_t utf8Length(char const* text) { return utf8Length(std::string_view(text)); }

namespace {

// The position of the next encoded surrogate at or after `from`, or npos.
std::size_t findLoneSurrogate(std::string_view text, std::size_t from) {
  constexpr auto npos = std::string_view::npos;
  for (std::size_t at = text.find('\xED', from); at != npos; at = text.find('\xED', at + 1)) {
    if (at + 2 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xE0) == 0xA0)
      return at;
  }
  return npos;
}

}  // namespace

bool hasLoneSurrogate(std::string_view text) {
  return findLoneSurrogate(text, 0) != std::string_view::npos;
}

std::string replaceLoneSurrogates(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = findLoneSurrogate(text, 0); at != std::string_view::npos;
       at = findLoneSurrogate(text, from)) {
    result.append(text, from, at - from);
    result += "\xEF\xBF\xBD";
    from = at + 3;
  }
  result.append(text, from);
  return result;
}

std::string toValidUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
  return result;
}

std::string asciiToUpper(std::string text) {
  for (char& c : text) {
    c = ascii::toUpper(c);
  }
  return text;
}

std::string asciiToLower(std::string text) {
  for (char& c : text) {
    c = ascii::toLower(c);
  }
  return text;
}

void replace(std::string& text, std::string const& from, std::string const& to) {
  if (from.empty()) {
    return;
  }
  std::size_t pos = text.find(from);
  while (pos != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Resume after the inserted text so a replacement that contains `from` cannot loop.
    pos = text.find(from, pos + to.size());
  }
}

void replaceAnyOf(std::string& text, std::string_view chars, std::string_view replacement) {
  if (chars.empty()) {
    return;
  }
  std::size_t pos = text.find_first_of(chars);
  while (pos != std::string::npos) {
    text.replace(pos, 1, replacement);
    pos = text.find_first_of(chars, pos + replacement.size());
  }
}

namespace {

std::int32_t compareNoCase(std::string_view left, std::string_view right) {
  std::size_t const common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i) {
    auto const l = static_cast<unsigned char>(ascii::toLower(left[i]));
    auto const r = static_cast<unsigned char>(ascii::toLower(right[i]));
    if (l != r) {
      return l < r ? -1 : 1;
    }
  }
  // A prefix sorts first; the length difference is clamped so it cannot overflow the result type.
  auto const difference =
      static_cast<long long>(left.size()) - static_cast<long long>(right.size());
  if (difference > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (difference < std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(difference);
}

}  // namespace

std::int32_t asciiCompareNoCase(std::string const& left, char const* right) {
  return compareNoCase(left, right);
}

std::int32_t asciiCompareNoCase(std::string const& left, std::string const& right) {
  return compareNoCase(left, right);
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

std::string trimLeft(std::string const& text) {
  std::size_t const first = text.find_first_not_of(ascii::whiteSpace);
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(std::string const& text) {
  std::size_t const last = text.find_last_not_of(ascii::whiteSpace);
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string trim(std::string const& text) { return trimRight(trimLeft(text)); }

bool isBlank(std::string const& text) {
  return text.find_first_not_of(ascii::whiteSpace) == std::string::npos;
}

bool isIdentifier(std::string const& text) {
  if (text.empty() || !(ascii::isAlpha(text.front()) || text.front() == '_')) {
    return false;
  }
  for (char const c : text) {
    if (!(ascii::isAlnum(c) || c == '_')) {
      return false;
    }
  }
  return true;
}

namespace {

// Runs a C conversion over the whole text and turns its three ways of failing into the exceptions
// the std::sto* family throws, plus one for text left over after the number.
template <typename Result, typename Convert>
Result convertWhole(std::string const& text, Convert convert, char const* name,
                    char const* leftoverMessage) {
  int const savedErrno = errno;
  errno = 0;
  char const* const begin = text.c_str();
  char* end = nullptr;
  Result const value = convert(begin, &end);
  int const conversionErrno = errno;
  if (conversionErrno == 0) {
    errno = savedErrno;
  }
  if (end == begin) {
    throw std::invalid_argument(name);
  }
  if (conversionErrno == ERANGE) {
    throw std::out_of_range(name);
  }
  // Comparing with the size, not the terminator, also catches an embedded NUL byte.
  if (end != begin + text.size()) {
    throw std::invalid_argument(leftoverMessage);
  }
  return value;
}

}  // namespace

std::int64_t toInt(std::string const& text) {
  return convertWhole<std::int64_t>(
      text, [](char const* s, char** end) { return std::strtoll(s, end, 10); }, "stoll",
      "strtol: whole string is not converted");
}

std::uint64_t toUInt(std::string const& text) {
  return convertWhole<std::uint64_t>(
      text, [](char const* s, char** end) { return std::strtoull(s, end, 10); }, "stoull",
      "strtoul: whole string is not converted");
}

double toDouble(std::string const& text) {
  return convertWhole<double>(
      text, [](char const* s, char** end) { return std::strtod(s, end); }, "stod",
      "strtod: whole string is not converted");
}

namespace {

// Lines as a stream reader yields them with '\n' as delimiter: a final '\n' does not open an
// empty last line, and '\r' stays part of its line.
std::vector<std::string> splitLines(std::string const& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t const newline = text.find('\n', start);
    if (newline == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, newline - start));
    start = newline + 1;
  }
  return lines;
}

// A line break goes in only once something has been written, so leading empty lines vanish.
std::string joinLines(std::vector<std::string> const& lines) {
  std::string result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && !result.empty()) {
      result += '\n';
    }
    result += lines[i];
  }
  return result;
}

std::size_t leadingSpaces(std::string const& line) {
  std::size_t const first = line.find_first_not_of(' ');
  return first == std::string::npos ? line.size() : first;
}

}  // namespace

std::string trimLines(std::string const& text) {
  std::vector<std::string> lines = splitLines(text);
  if (lines.empty()) {
    return {};
  }
  lines.front() = trimLeft(lines.front());
  if (lines.front().empty()) {
    lines.erase(lines.begin());
  }
  if (!lines.empty()) {
    lines.back() = trimRight(lines.back());
    if (lines.back().empty()) {
      lines.pop_back();
    }
  }
  if (lines.empty()) {
    return {};
  }
  // A blank first line sets no limit: every line then loses all its leading spaces.
  std::string const& first = lines.front();
  std::size_t const indentation = first.find_first_not_of(' ') == std::string::npos
                                      ? std::numeric_limits<std::size_t>::max()
                                      : leadingSpaces(first);
  for (std::string& line : lines) {
    line.erase(0, std::min(leadingSpaces(line), indentation));
  }
  return joinLines(lines);
}

std::string indentLines(std::string const& text, std::uint32_t count) {
  std::vector<std::string> lines = splitLines(text);
  std::string const indent(count, ' ');
  for (std::string& line : lines) {
    line.insert(0, indent);
  }
  return joinLines(lines);
}

}  // namespace corvane
