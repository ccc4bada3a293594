/*
 * Turns JSON pointer text into a list of unescaped tokens and back, and edits, orders and hashes
 * those lists; the free functions below build and match pointer text directly. assign parses the
 * ~0 and ~1 escapes and string() writes them again, so a token may hold any character, slash and
 * tilde included. append adds whole tokens while concat extends the last one, and jpointerMatch
 * compares escaped text segment by segment against a pattern.
 */
#include "corvane/jv/pointer.h"

#include <charconv>
#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "corvane/foundation/escape.h"

namespace corvane::jv {

namespace {

// Escapes one character at a time, so no output is escaped twice: "a/~b" becomes "a~1~0b".
void appendEscaped(std::string& output, std::string_view token) {
  for (char c : token) {
    if (c == '~') {
      output += "~0";
    } else if (c == '/') {
      output += "~1";
    } else {
      output.push_back(c);
    }
  }
}

}  // namespace

JVPointer& JVPointer::assign(std::string const& text) {
  tokens_.clear();
  // Empty text is the root pointer, with no tokens; any other pointer must start with '/'.
  if (text.empty()) return *this;
  if (text[0] != '/') {
    throw JVPointerError(escapeControlCharacters(text) +
                         " does not represent a valid JSON pointer");
  }
  std::size_t start = 1;
  while (true) {
    // Without another '/', find gives npos and the token runs to the end of the text.
    std::size_t const end = std::min(text.find('/', start), text.size());
    std::string token;
    token.reserve(end - start);
    for (std::size_t i = start; i < end; ++i) {
      if (text[i] != '~') {
        token.push_back(text[i]);
        continue;
      }
      // A '~' must be followed by '0' or '1' within the same token, so "/a~" and "/a~2" throw.
      if (i + 1 >= end || (text[i + 1] != '0' && text[i + 1] != '1'))
        throw JVPointerError("Invalid JSON pointer");
      token.push_back(text[++i] == '0' ? '~' : '/');
    }
    tokens_.push_back(std::move(token));
    // Checked after the push, so a trailing '/' adds an empty last token: "/a/" gives "a" and "",
    // and "/a~1b/~0" gives "a/b" and "~".
    if (end == text.size()) break;
    start = end + 1;
  }
  return *this;
}

JVPointer& JVPointer::assign(std::vector<std::string> const& tokens) {
  tokens_ = tokens;
  return *this;
}

std::string JVPointer::string() const {
  std::string text;
  for (std::string const& token : tokens_) {
    text.push_back('/');
    appendEscaped(text, token);
  }
  return text;
}

// Token by token in byte order, with a pointer ranking before any longer pointer it is a prefix
// of: /a, then /a/b, then /b.
int JVPointer::compare(JVPointer const& other) const {
  std::size_t const common = std::min(tokens_.size(), other.tokens_.size());
  for (std::size_t i = 0; i < common; ++i) {
    int const order = tokens_[i].compare(other.tokens_[i]);
    if (order != 0) return order < 0 ? -1 : 1;
  }
  if (tokens_.size() == other.tokens_.size()) return 0;
  return tokens_.size() < other.tokens_.size() ? -1 : 1;
}

// Hashes the escaped text, which is equal for equal token lists, so it agrees with compare.
std::size_t JVPointer::hash() const { return std::hash<std::string>()(string()); }

JVPointer JVPointer::parent() const {
  if (tokens_.empty()) throw JVPointerError("JSON pointer has no parent");
  JVPointer result;
  result.tokens_.assign(tokens_.begin(), tokens_.end() - 1);
  return result;
}

JVPointer& JVPointer::append(char token) { return append(std::string(1, token)); }

JVPointer& JVPointer::append(char const* token) {
  if (token == nullptr) throw std::logic_error("Null pointer token");
  return append(std::string(token));
}

JVPointer& JVPointer::append(std::string const& token) {
  tokens_.push_back(token);
  return *this;
}

JVPointer& JVPointer::append(std::vector<std::string> const& tokens) {
  tokens_.insert(tokens_.end(), tokens.begin(), tokens.end());
  return *this;
}

JVPointer& JVPointer::concat(char text) { return concat(std::string(1, text)); }

JVPointer& JVPointer::concat(char const* text) {
  if (text == nullptr) throw std::logic_error("Null pointer text");
  return concat(std::string(text));
}

// Extends the last token with unescaped text, so /a with "b" becomes /ab; on the root it makes the
// first token.
JVPointer& JVPointer::concat(std::string const& text) {
  if (tokens_.empty()) {
    tokens_.push_back(text);
  } else {
    tokens_.back() += text;
  }
  return *this;
}

std::ostream& operator<<(std::ostream& out, JVPointer const& pointer) {
  return out << pointer.string();
}

std::istream& operator>>(std::istream& in, JVPointer& pointer) {
  std::string word;
  in >> word;
  // One whitespace-delimited word is parsed; when none is read the word stays empty and the
  // pointer becomes the root, while an invalid word throws from assign.
  pointer.assign(word);
  return in;
}

void jpointerMake(std::string& output, std::string const& base, std::string_view key) {
  // Built in a local string and moved last, so output may be the same string as base.
  std::string text;
  text.reserve(base.size() + key.size() + 1);
  text += base;
  text.push_back('/');
  appendEscaped(text, key);
  output = std::move(text);
}

void jpointerMake(std::string& output, std::string const& base, unsigned long index) {
  // 24 bytes hold the 20 decimal digits of the largest 64-bit value; digits need no escaping.
  char digits[24];
  auto const end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  std::string text;
  text.reserve(base.size() + 1 + static_cast<std::size_t>(end - digits));
  text += base;
  text.push_back('/');
  text.append(digits, end);
  output = std::move(text);
}

// Always yields at least one piece, with empty pieces at edges and between adjacent separators: ""
// gives one empty piece and "/a" gives "" and "a".
std::vector<std::string> split(std::string const& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t const end = text.find(separator, start);
    if (end == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool jpointerMatch(std::string const& pointer, std::string const& pattern) {
  std::vector<std::string> const segments = split(pointer, '/');
  std::vector<std::string> const patterns = split(pattern, '/');
  if (segments.size() != patterns.size()) return false;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    std::string const& want = patterns[i];
    std::string const& have = segments[i];
    if (want == "*") continue;
    // "{}" splits into one empty alternative and so matches only an empty segment.
    if (want.size() >= 2 && want.front() == '{' && want.back() == '}') {
      bool found = false;
      for (std::string const& alternative : split(want.substr(1, want.size() - 2), ',')) {
        if (alternative == have) {
          found = true;
          break;
        }
      }
      if (!found) return false;
      continue;
    }
    if (want != have) return false;
  }
  return true;
}

}  // namespace corvane::jv
