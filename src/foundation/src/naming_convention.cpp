/*
 * Converts identifiers between six naming conventions and gives each convention's display name.
 * Camel and Pascal case split words only at separator characters and keep each word's inner
 * letters as written. Kebab, snake and header case split at any character that is not a letter or
 * digit, and before each capital. Const case splits at separators and where a capital follows a
 * lower-case letter or digit, so a run of capitals stays one word. Snake and header case rework
 * the kebab result, and Pascal case reworks the camel result.
 */
#include "corvane/foundation/naming_convention.h"

#include <cstddef>

#include "ascii.h"
#include "corvane/foundation/assert.h"

namespace corvane {
namespace {

constexpr char const* sourceFile = "src/foundation/src/naming_convention.cpp";

// The characters at which camel and const case split words; kebab case instead splits at every
// character that is not a letter or digit.
constexpr bool isSeparator(char c) {
  return c == ' ' || c == '-' || c == '/' || c == '_' || c == '{' || c == '}';
}

}  // namespace

char const* conventionName(NamingConvention convention) {
  switch (convention) {
    case NamingConvention::Camel:
      return "camelCase";
    case NamingConvention::Const:
      return "CONST_CASE";
    case NamingConvention::Kebab:
      return "kebab-case";
    case NamingConvention::Pascal:
      return "PascalCase";
    case NamingConvention::Header:
      return "Header-Case";
    case NamingConvention::Snake:
      return "snake_case";
  }
  // Reached only by a value outside the listed enumerators, since every listed case returns.
  unreachable(nullptr, sourceFile, __LINE__);
}

std::string toConvention(std::string const& name, NamingConvention convention) {
  switch (convention) {
    case NamingConvention::Camel:
      return toCamelCase(name);
    case NamingConvention::Const:
      return toConstCase(name);
    case NamingConvention::Kebab:
      return toKebabCase(name);
    case NamingConvention::Pascal:
      return toPascalCase(name);
    case NamingConvention::Header:
      return toHeaderCase(name);
    case NamingConvention::Snake:
      return toSnakeCase(name);
  }
  unreachable(nullptr, sourceFile, __LINE__);
}

std::string toCamelCase(std::string const& name) {
  std::string result;
  result.reserve(name.size());
  std::size_t pos = 0;
  while (pos < name.size()) {
    if (isSeparator(name[pos])) {
      ++pos;
      continue;
    }
    // The first word starts lower-case, each later word gets an upper-case first letter, and the
    // rest is copied unchanged: "foo_bar baz" gives "fooBarBaz", and "HTTP_server" gives
    // "hTTPServer".
    result += result.empty() ? ascii::toLower(name[pos]) : ascii::toUpper(name[pos]);
    for (++pos; pos < name.size() && !isSeparator(name[pos]); ++pos) {
      result += name[pos];
    }
  }
  return result;
}

std::string toPascalCase(std::string const& name) {
  std::string result = toCamelCase(name);
  if (!result.empty()) {
    // Only the first character changes, so "foo_bar" gives "FooBar".
    result.front() = ascii::toUpper(result.front());
  }
  return result;
}

std::string toKebabCase(std::string const& name) {
  std::string result;
  result.reserve(name.size() + name.size() / 2);
  std::size_t pos = 0;
  while (pos < name.size()) {
    // A non-alphanumeric character is dropped; it only ends the current word.
    if (!ascii::isAlnum(name[pos])) {
      ++pos;
      continue;
    }
    if (!result.empty()) {
      result += '-';
    }
    result += ascii::toLower(name[pos]);
    // A word runs only while lower-case letters or digits follow, so each capital opens a new
    // word: "fooBar2x" gives "foo-bar2x".
    for (++pos; pos < name.size() && (ascii::isLower(name[pos]) || ascii::isDigit(name[pos]));
         ++pos) {
      result += name[pos];
    }
  }
  return result;
}

std::string toSnakeCase(std::string const& name) {
  std::string result = toKebabCase(name);
  // Every hyphen in the kebab result is a word boundary, since the input's own hyphens were
  // dropped there.
  for (char& c : result) {
    if (c == '-') {
      c = '_';
    }
  }
  return result;
}

std::string toHeaderCase(std::string const& name) {
  std::string result = toKebabCase(name);
  for (std::size_t i = 0; i < result.size(); ++i) {
    // Upper-cases the first character and each one after a hyphen: "fooBar" gives "Foo-Bar".
    if (i == 0 || result[i - 1] == '-') {
      result[i] = ascii::toUpper(result[i]);
    }
  }
  return result;
}

namespace {

// Where a CONST_CASE word may begin: at the very start, at a capital that does not continue a run
// of capitals, or at any other letter or digit right after a separator.
bool startsConstWord(std::string const& name, std::size_t pos) {
  char const c = name[pos];
  if (!ascii::isAlnum(c)) {
    return false;
  }
  // A capital after a capital continues the word, so "HTTPServer" stays one word. A lower-case
  // letter or digit starts a word only after a separator.
  if (pos == 0) {
    return true;
  }
  char const before = name[pos - 1];
  return ascii::isUpper(c) ? !ascii::isUpper(before) : isSeparator(before);
}

// A capital right after a lower-case letter or digit opens the next word ("fooBar", "v2Api").
bool endsConstWord(std::string const& name, std::size_t pos) {
  char const c = name[pos];
  if (isSeparator(c)) {
    return true;
  }
  // pos is at least 1 here, because the caller advances past a word's first character before
  // asking.
  char const before = name[pos - 1];
  return ascii::isUpper(c) && (ascii::isLower(before) || ascii::isDigit(before));
}

}  // namespace

std::string toConstCase(std::string const& name) {
  std::string result;
  result.reserve(name.size() + name.size() / 2);
  std::size_t pos = 0;
  while (pos < name.size()) {
    // Skips to the next word start: "fooBar_baz" gives "FOO_BAR_BAZ", and "v2Api" gives "V2_API".
    if (!startsConstWord(name, pos)) {
      ++pos;
      continue;
    }
    if (!result.empty()) {
      result += '_';
    }
    result += ascii::toUpper(name[pos]);
    // Every character up to the word's end is upper-cased and kept, including punctuation that is
    // not a separator, so "a.b" gives "A.B".
    for (++pos; pos < name.size() && !endsConstWord(name, pos); ++pos) {
      result += ascii::toUpper(name[pos]);
    }
  }
  return result;
}

}  // namespace corvane
