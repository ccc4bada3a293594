#include "corvane/code_morph_java/naming.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

#include "corvane/foundation/escape.h"
#include "corvane/foundation/naming_convention.h"
#include "corvane/foundation/regex.h"
#include "corvane/foundation/strings.h"

namespace corvane::code_morph::java {

// Read only by toVariableName, on the camel-cased name. It also covers "yield", "record", "sealed"
// and "permits", which kKeywords leaves out, so toPackageSegment may keep those; kKeywords in turn
// has "_", which toVariableName handles at its end.
std::pair<std::string_view, std::string_view> const reservedWordsMapping[58] = {
    {"abstract", "isAbstract"},
    {"assert", "assert1"},
    {"boolean", "isBoolean"},
    {"break", "break1"},
    {"byte", "isByte"},
    {"case", "case1"},
    {"catch", "catch1"},
    {"char", "isChar"},
    {"class", "class1"},
    {"continue", "continue1"},
    {"default", "default1"},
    {"do", "do1"},
    {"double", "double1"},
    {"else", "else1"},
    {"enum", "enum1"},
    {"extends", "extends1"},
    {"final", "final1"},
    {"finally", "finally1"},
    {"float", "float1"},
    {"for", "for1"},
    {"if", "if1"},
    {"implements", "implements1"},
    {"import", "import1"},
    {"instanceof", "instanceof1"},
    {"int", "int1"},
    {"interface", "interface1"},
    {"long", "long1"},
    {"native", "native1"},
    {"new", "new1"},
    {"package", "package1"},
    {"private", "private1"},
    {"protected", "protected1"},
    {"public", "public1"},
    {"return", "return1"},
    {"short", "short1"},
    {"static", "static1"},
    {"strictfp", "strictfp1"},
    {"super", "super1"},
    {"switch", "switch1"},
    {"synchronized", "synchronized1"},
    {"this", "this1"},
    {"throw", "throw1"},
    {"throws", "throws1"},
    {"transient", "transient1"},
    {"try", "try1"},
    {"void", "void1"},
    {"volatile", "volatile1"},
    {"while", "while1"},
    {"true", "true1"},
    {"false", "false1"},
    {"null", "null1"},
    {"yield", "yield1"},
    {"record", "record1"},
    {"sealed", "sealed1"},
    {"non-sealed", "nonSealed"},
    {"permits", "permits1"},
    {"goto", "goto1"},
    {"const", "const1"},
};

namespace {

// The keywords and literals of the language, "_" included: no identifier may be one of them.
constexpr std::array<std::string_view, 54> kKeywords{
    "_",       "abstract",  "assert",       "boolean",  "break",      "byte",    "case",
    "catch",   "char",      "class",        "const",    "continue",   "default", "do",
    "double",  "else",      "enum",         "extends",  "false",      "final",   "finally",
    "float",   "for",       "goto",         "if",       "implements", "import",  "instanceof",
    "int",     "interface", "long",         "native",   "new",        "null",    "package",
    "private", "protected", "public",       "return",   "short",      "static",  "strictfp",
    "super",   "switch",    "synchronized", "this",     "throw",      "throws",  "transient",
    "true",    "try",       "void",         "volatile", "while"};

// Dot-separated segments, each starting with a lower-case letter or '_' and going on with ASCII
// letters, digits or '_'; compiled once, on first use.
Regex const& packagePattern() {
  static Regex const pattern("^[a-z_][a-zA-Z0-9_]*(\\.[a-z_][a-zA-Z0-9_]*)*$");
  return pattern;
}

Regex const& classPattern() {
  static Regex const pattern("^[A-Z_][a-zA-Z0-9_]*$");
  return pattern;
}

bool isIdentifierByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Names from documents may hold any character; what is left after the naming rules becomes an
// identifier here.
std::string toIdentifier(std::string name) {
  if (name.empty() || isIdentifier(name)) return name;
  // Each non-identifier byte becomes one '_', so the two bytes of "é" give "__".
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !isIdentifierByte(c); }, '_');
  // A leading digit gets '_' in front, as no identifier may start with one.
  if (name.front() >= '0' && name.front() <= '9') name = "_" + name;
  return name;
}

void appendUnicodeEscape(std::string& out, std::uint32_t unit) {
  out += fmt::format("\\u{:04x}", unit);
}

// Above U+FFFF a UTF-16 surrogate pair is written: U+1F600 less 0x10000 is 0xF600, whose top ten
// bits 0x3D give 0xD83D and low ten bits 0x200 give 0xDE00.
void appendCodePoint(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x10000) {
    appendUnicodeEscape(out, codePoint);
    return;
  }
  codePoint -= 0x10000;
  appendUnicodeEscape(out, 0xd800 + (codePoint >> 10));
  appendUnicodeEscape(out, 0xdc00 + (codePoint & 0x3ff));
}

// Decodes the UTF-8 sequence at `index`; a malformed one gives U+FFFD for its first byte.
std::uint32_t decodeUtf8(std::string_view text, std::size_t& index) {
  auto const lead = static_cast<unsigned char>(text[index]);
  // A continuation byte (0x80 to 0xBF) as lead gives length 0 and so U+FFFD; leads of 0xF8 and
  // above, and sequences running past the end, give it too.
  std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (length == 0 || lead >= 0xf8 || index + length > text.size()) {
    ++index;
    return 0xfffd;
  }
  // The lead keeps 0x1F for two bytes, 0x0F for three, 0x07 for four. For "é", C3 A9 gives 0x03,
  // then (0x03 << 6) | 0x29 = 0xE9.
  std::uint32_t codePoint = lead & (0x7fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    auto const next = static_cast<unsigned char>(text[index + i]);
    if ((next & 0xc0) != 0x80) {
      // Only the lead is consumed, so the bad byte is read again as a lead of its own.
      ++index;
      return 0xfffd;
    }
    codePoint = (codePoint << 6) | (next & 0x3fu);
  }
  index += length;
  return codePoint;
}

}  // namespace

bool isValidVariableName(std::string const& name) { return isIdentifier(name); }

bool isKeyword(std::string_view name) {
  return std::find(kKeywords.begin(), kKeywords.end(), name) != kKeywords.end();
}

// After camel casing, runs of bytes outside [A-Za-z0-9_] collapse to one '_' (none after an
// existing '_'); an empty result is "_0", a leading digit gets '_' in front and a leading capital
// is lowered, so the segment fits packagePattern. A segment that comes out as "int" becomes
// "int_".
std::string toPackageSegment(std::string const& name) {
  std::string segment;
  for (char const c : toCamelCase(name)) {
    if (isIdentifierByte(c)) {
      segment += c;
    } else if (segment.empty() || segment.back() != '_') {
      segment += '_';
    }
  }
  if (segment.empty()) return "_0";
  if (segment.front() >= '0' && segment.front() <= '9') segment.insert(0, 1, '_');
  if (segment.front() >= 'A' && segment.front() <= 'Z')
    segment.front() = char(segment.front() - 'A' + 'a');
  if (isKeyword(segment)) segment += '_';
  return segment;
}

std::string toVariableName(std::string const& name) {
  std::string converted = toCamelCase(name);
  for (auto const& [word, replacement] : reservedWordsMapping) {
    // The table is checked before identifier repair, so only an exact match is replaced: "class"
    // gives "class1".
    if (converted == word) return std::string(replacement);
  }
  converted = toIdentifier(std::move(converted));
  // Separators alone ("_", "-") leave nothing; "_" itself is a keyword.
  return (converted.empty() && !name.empty()) || converted == "_" ? "_1" : converted;
}

std::string toClassName(std::string const& name) {
  std::string converted = toIdentifier(toPascalCase(name));
  return (converted.empty() && !name.empty()) || converted == "_" ? "_1" : converted;
}

// Splits at the last dot: "com.example.Pet" gives "com.example" here and "Pet" from
// classNameFromQName; with no dot the package is empty and the class is the whole name.
std::string packageNameFromQName(std::string const& qname) {
  auto const dot = qname.rfind('.');
  return dot == std::string::npos ? std::string() : qname.substr(0, dot);
}

std::string classNameFromQName(std::string const& qname) {
  auto const dot = qname.rfind('.');
  return dot == std::string::npos ? qname : qname.substr(dot + 1);
}

bool isValidPackageName(std::string const& name) { return packagePattern().matches(name); }

bool isValidClassName(std::string const& name) { return classPattern().matches(name); }

void validatePackageName(std::string const& name) {
  if (!isValidPackageName(name)) {
    throw std::invalid_argument(
        fmt::format("Invalid package name: '{}'", escapeControlCharacters(name)));
  }
}

void validateClassName(std::string const& name) {
  if (!isValidClassName(name)) {
    throw std::invalid_argument(
        fmt::format("Invalid class name: '{}'", escapeControlCharacters(name)));
  }
}

std::string toJavaStringLiteral(std::string_view text) {
  std::string out = "\"";
  for (std::size_t index = 0; index < text.size();) {
    char const c = text[index];
    auto const byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      appendCodePoint(out, decodeUtf8(text, index));
      continue;
    }
    ++index;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // Octal, not \u: a \u000a would end the line before the compiler sees the literal.
        if (byte < 0x20 || byte == 0x7f) {
          // Three octal digits: 0x01 gives "\001", DEL gives "\177".
          out += fmt::format("\\{:03o}", byte);
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace corvane::code_morph::java
