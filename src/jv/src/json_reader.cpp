#include "corvane/jv/json_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"
#include "jv_access.h"
#include "number_range.h"
#include "read_all.h"

namespace corvane::jv {

namespace {

// Bytes the string scanner must look at: quote, backslash, control bytes, and non-ASCII (UTF-8
// check).
constexpr std::array<bool, 256> kStringStop = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 0x20; ++c) table[static_cast<std::size_t>(c)] = true;
  for (int c = 0x80; c < 0x100; ++c) table[static_cast<std::size_t>(c)] = true;
  table['"'] = true;
  table['\\'] = true;
  return table;
}();

constexpr std::array<bool, 256> kValidEscape = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : std::string_view("\"\\/bfnrt")) table[c] = true;
  return table;
}();

// Eight bytes at a time, where the byte order allows it: indentation is nearly half of a
// pretty-printed document, and most strings are plain ASCII.
constexpr bool kWordScan = std::endian::native == std::endian::little;
constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

std::uint64_t loadWord(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data() + at, sizeof word);
  return word;
}

// The position of the first byte after `at` that is not a space.
std::size_t skipSpaces(std::string_view text, std::size_t at) {
  if constexpr (kWordScan) {
    while (at + 8 <= text.size()) {
      std::uint64_t const others = loadWord(text, at) ^ (kOnes * ' ');
      if (others != 0) return at + static_cast<std::size_t>(std::countr_zero(others)) / 8;
      at += 8;
    }
  }
  while (at < text.size() && text[at] == ' ') ++at;
  return at;
}

// Past the bytes of a string that need no look: stops at or before the first quote, backslash,
// control byte or non-ASCII byte. The flags of the first such byte are exact (a borrow only runs
// upwards from a byte that is flagged anyway).
std::size_t skipPlainStringBytes(std::string_view text, std::size_t at) {
  if constexpr (kWordScan) {
    auto const zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    while (at + 8 <= text.size()) {
      std::uint64_t const word = loadWord(text, at);
      std::uint64_t const stops = zeroBytes(word ^ (kOnes * '"')) |
                                  zeroBytes(word ^ (kOnes * '\\')) |
                                  ((word - kOnes * 0x20) & ~word & kHighs) | (word & kHighs);
      if (stops != 0) return at + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
      at += 8;
    }
  }
  return at;
}

int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::int32_t clamp32(std::size_t value) {
  return value > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())
             ? std::numeric_limits<std::int32_t>::max()
             : static_cast<std::int32_t>(value);
}

// A byte for an error message: printable ASCII as itself, anything else in hexadecimal.
std::string describeByte(unsigned char c) {
  if (c >= 0x20 && c < 0x7F) return fmt::format("'{}'", static_cast<char>(c));
  return fmt::format("byte 0x{:02X}", c);
}

// One pass over the whole text. Finished values wait on one shared stack (keys on another) until
// their container closes; then the container takes them in one exact-size step and links them to
// itself, so nothing is reallocated or freed while parsing and no second pass is needed. Nesting is
// tracked on an explicit stack and bounded, so hostile depth gives an error instead of a stack
// overflow.
class JsonParser {
 public:
  JsonParser(std::string_view text, std::string_view sourceName)
      : text_(text), sourceName_(sourceName) {}
  ~JsonParser();

  std::unique_ptr<JVDoc> run();

 private:
  struct Frame {
    JV* node;
    bool isObject;
    std::size_t valuesStart;
    std::size_t keysStart;
  };

  unsigned char peekByte() const { return static_cast<unsigned char>(text_[pos_]); }
  bool atEnd() const { return pos_ >= text_.size(); }
  Pos here() const { return Pos{line_, clamp32(pos_ - lineStart_ + 1)}; }

  [[noreturn]] void fail(Pos at, std::string_view cause) const;
  // At the current byte: what stands there, or the end of the text.
  [[noreturn]] void failHere(std::string_view expected) const;
  void checkUtf8Sequence(unsigned char lead);

  void skipBlanks();
  bool parseValue();              // true when a container was opened
  std::string_view scanString();  // after the opening quote; escaped strings decode into scratch_
  JV* parseNumber();
  void expectLiteral(std::string_view rest);
  void closeFrame();
  void takeMembers(JV* node, std::vector<JV*>::iterator firstValue,
                   std::vector<JVString>::iterator firstKey);
  [[noreturn]] void failOnRepeatedKey(JVMembers::Storage const& entries) const;

  std::string_view text_;
  std::string_view sourceName_;
  std::size_t pos_ = 0;
  std::int32_t line_ = 1;
  std::size_t lineStart_ = 0;
  std::string scratch_;
  std::vector<Frame> stack_;
  std::vector<JV*> values_;           // finished values not yet taken by their container
  std::vector<JVString> keys_;        // keys of the open objects, in source order
  std::vector<Pos> keyPositions_;     // where each of keys_ starts, for a repeated key's error
  std::vector<std::uint32_t> order_;  // scratch for sorting the keys of large objects
};

void JsonParser::fail(Pos at, std::string_view cause) const {
  if (sourceName_.empty()) {
    throw JSONReaderError(fmt::format("JSON parse error: {}:{}: {}", at.line, at.column, cause));
  }
  throw JSONReaderError(
      fmt::format("JSON parse error: {}:{}:{}: {}", sourceName_, at.line, at.column, cause));
}

void JsonParser::failHere(std::string_view expected) const {
  if (atEnd()) fail(here(), fmt::format("unexpected end of text, expected {}", expected));
  fail(here(), fmt::format("unexpected {}, expected {}", describeByte(peekByte()), expected));
}

// RFC 3629: no overlong forms, no encoded surrogates (those come only from escapes), nothing above
// U+10FFFF. `lead` is at pos_; on success pos_ is past the sequence.
void JsonParser::checkUtf8Sequence(unsigned char lead) {
  Pos const at = here();
  auto invalid = [&] { fail(at, fmt::format("invalid UTF-8 ({})", describeByte(lead))); };
  int continuation = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    invalid();
  }
  ++pos_;
  for (int i = 0; i < continuation; ++i, ++pos_) {
    if (atEnd()) invalid();
    unsigned char const c = peekByte();
    if (c < low || c > high) invalid();
    low = 0x80;
    high = 0xBF;
  }
}

JsonParser::~JsonParser() {
  // After an error: release what was built and not yet handed over.
  for (JV* value : values_) delete value;
  for (Frame const& frame : stack_) delete frame.node;
}

void JsonParser::skipBlanks() {
  while (pos_ < text_.size()) {
    char const c = text_[pos_];
    if (c == ' ') {
      pos_ = skipSpaces(text_, pos_ + 1);
    } else if (c == '\t' || c == '\v' || c == '\f') {
      ++pos_;
    } else if (c == '\n') {
      ++pos_;
      ++line_;
      lineStart_ = pos_;
    } else if (c == '\r') {
      ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      ++line_;
      lineStart_ = pos_;
    } else {
      return;
    }
  }
}

std::string_view JsonParser::scanString() {
  std::size_t const start = pos_;
  bool escaped = false;
  std::size_t const size = text_.size();
  while (true) {
    pos_ = skipPlainStringBytes(text_, pos_);
    while (pos_ < size && !kStringStop[peekByte()]) ++pos_;
    if (pos_ >= size) failHere("'\"'");
    unsigned char const c = peekByte();
    if (c == '"') break;
    if (c == '\\') {
      escaped = true;
      Pos const at = here();
      if (++pos_ >= size) failHere("an escape");
      unsigned char const e = peekByte();
      if (e == 'u') {
        for (std::size_t i = 1; i <= 4; ++i) {
          if (pos_ + i >= size || hexValue(static_cast<unsigned char>(text_[pos_ + i])) < 0)
            fail(at, "invalid \\u escape, expected four hexadecimal digits");
        }
        pos_ += 5;
      } else if (kValidEscape[e]) {
        ++pos_;
      } else {
        fail(at, e >= 0x20 && e < 0x7F
                     ? fmt::format("invalid escape '\\{}'", static_cast<char>(e))
                     : fmt::format("invalid escape (backslash and {})", describeByte(e)));
      }
      continue;
    }
    if (c < 0x20) fail(here(), fmt::format("unescaped control character 0x{:02X} in a string", c));
    checkUtf8Sequence(c);
  }
  std::string_view const body = text_.substr(start, pos_ - start);
  ++pos_;  // the closing quote
  if (!escaped) return body;
  scratch_.clear();
  yajl_string_decode(scratch_, reinterpret_cast<unsigned char const*>(body.data()), body.size());
  return scratch_;
}

JV* JsonParser::parseNumber() {
  Pos const at = here();
  std::size_t const start = pos_;
  std::size_t const size = text_.size();
  bool negative = false;
  if (text_[pos_] == '-') {
    negative = true;
    ++pos_;
  }
  std::size_t const digitsStart = pos_;
  if (pos_ < size && text_[pos_] == '0') {
    ++pos_;
  } else if (pos_ < size && text_[pos_] >= '1' && text_[pos_] <= '9') {
    while (pos_ < size && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
  } else {
    failHere("a digit");
  }
  std::size_t const digitsEnd = pos_;
  bool integer = true;
  if (pos_ < size && text_[pos_] == '.') {
    integer = false;
    ++pos_;
    if (pos_ >= size || text_[pos_] < '0' || text_[pos_] > '9') failHere("a digit");
    while (pos_ < size && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
  }
  if (pos_ < size && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    integer = false;
    ++pos_;
    if (pos_ < size && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (pos_ >= size || text_[pos_] < '0' || text_[pos_] > '9') failHere("a digit");
    while (pos_ < size && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
  }
  // Most numbers are short integers: build them directly. Everything else goes through the exact
  // number grammar, which keeps any number of digits.
  std::size_t const digitCount = digitsEnd - digitsStart;
  if (integer && digitCount <= 18 && !(negative && digitCount == 1 && text_[digitsStart] == '0')) {
    // As the number grammar stores them: non-negative integers unsigned, negative ones signed.
    long value = 0;
    for (std::size_t i = digitsStart; i < digitsEnd; ++i) value = value * 10 + (text_[i] - '0');
    return negative ? new JV(number::Number(-value))
                    : new JV(number::Number(static_cast<unsigned long>(value)));
  }
  std::string_view const literal = text_.substr(start, pos_ - start);
  number::Number value(literal.data(), literal.size());
  if (!holdsLiteral(value, literal))
    fail(at, fmt::format("number out of range: {}", literalForMessage(literal)));
  return new JV(std::move(value));
}

void JsonParser::expectLiteral(std::string_view rest) {
  for (char const c : rest) {
    if (atEnd() || text_[pos_] != c) failHere(fmt::format("'{}'", c));
    ++pos_;
  }
}

bool JsonParser::parseValue() {
  if (atEnd()) failHere("a value");
  Pos const at = here();
  JV* value = nullptr;
  switch (text_[pos_]) {
    case '{':
    case '[': {
      if (stack_.size() >= static_cast<std::size_t>(kMaxJsonDepth))
        fail(at, fmt::format("nesting deeper than {} levels", kMaxJsonDepth));
      bool const isObject = text_[pos_] == '{';
      ++pos_;
      stack_.push_back(Frame{nullptr, isObject, values_.size(), keys_.size()});
      stack_.back().node = isObject ? new JV(JV::Object) : new JV(JV::Array);
      JVDoc::addPos(stack_.back().node, at.line, at.column);
      return true;
    }
    case '"':
      ++pos_;
      value = new JV(scanString());
      break;
    case 't':
      ++pos_;
      expectLiteral("rue");
      value = new JV(true);
      break;
    case 'f':
      ++pos_;
      expectLiteral("alse");
      value = new JV(false);
      break;
    case 'n':
      ++pos_;
      expectLiteral("ull");
      value = new JV();
      break;
    default:
      if (text_[pos_] == '-' || (text_[pos_] >= '0' && text_[pos_] <= '9')) {
        value = parseNumber();
        break;
      }
      failHere("a value");
  }
  values_.push_back(value);
  JVDoc::addPos(value, at.line, at.column);
  return false;
}

// The object takes its members in source order, with the key order found beside them; its key
// list moves into the members, so no key is stored twice.
void JsonParser::takeMembers(JV* node, std::vector<JV*>::iterator firstValue,
                             std::vector<JVString>::iterator firstKey) {
  JVMembers::Storage entries;
  entries.reserve(static_cast<std::size_t>(values_.end() - firstValue));
  auto key = firstKey;
  for (auto value = firstValue; value != values_.end(); ++value, ++key) {
    entries.push_back(JVMembers::Entry{{std::move(*key), *value}, 0});
  }
  if (!JVMembers::orderByKey(entries, order_)) failOnRepeatedKey(entries);
  for (auto const& entry : entries) JVAccess::setParent(entry.member.second, node);
  std::get<JV::ObjectValue>(JVAccess::value(node)).adoptRead(std::move(entries));
}

// Reports the first key, in source order, that an earlier member of the open object already has.
// Nothing is taken yet: every value is still on the stack and is released with it.
void JsonParser::failOnRepeatedKey(JVMembers::Storage const& entries) const {
  std::unordered_set<std::string_view> seen;
  std::size_t const firstKey = keyPositions_.size() - entries.size();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string_view const key = entries[i].member.first;
    if (!seen.insert(key).second) {
      fail(keyPositions_[firstKey + i],
           fmt::format("Duplicate key '{}'", escapeControlCharacters(key)));
    }
  }
  corvane::unreachable("a repeated key not found again", __FILE__, __LINE__);
}

void JsonParser::closeFrame() {
  Frame const frame = stack_.back();
  JV* node = frame.node;
  auto const first = values_.begin() + static_cast<std::ptrdiff_t>(frame.valuesStart);
  if (!frame.isObject) {
    auto& items = std::get<JV::ArrayValue>(JVAccess::value(node));
    items.assign(first, values_.end());
    for (JV* item : items) JVAccess::setParent(item, node);
  } else {
    takeMembers(node, first, keys_.begin() + static_cast<std::ptrdiff_t>(frame.keysStart));
    keys_.resize(frame.keysStart);
    keyPositions_.resize(frame.keysStart);
  }
  values_.resize(frame.valuesStart);
  stack_.pop_back();
  values_.push_back(node);
}

std::unique_ptr<JVDoc> JsonParser::run() {
  skipBlanks();
  // After each value: inside an array a comma or the closing bracket; inside an object a comma or
  // the closing brace, and after a comma the next key.
  bool justOpened = parseValue();
  while (!stack_.empty()) {
    skipBlanks();
    bool const isObject = stack_.back().isObject;
    char const close = isObject ? '}' : ']';
    if (!atEnd() && text_[pos_] == close) {
      ++pos_;
      closeFrame();
      justOpened = false;
      continue;
    }
    if (!justOpened) {
      if (atEnd() || text_[pos_] != ',') failHere(isObject ? "',' or '}'" : "',' or ']'");
      ++pos_;
      skipBlanks();
    }
    if (isObject) {
      if (atEnd() || text_[pos_] != '"')
        failHere(justOpened ? "a string key or '}'" : "a string key");
      keyPositions_.push_back(here());
      ++pos_;
      keys_.emplace_back(scanString());
      skipBlanks();
      if (atEnd() || text_[pos_] != ':') failHere("':'");
      ++pos_;
      skipBlanks();
    }
    justOpened = parseValue();
  }
  skipBlanks();
  if (!atEnd()) failHere("the end of the text after the value");
  auto doc = std::make_unique<JVDoc>();
  JVAccess::adoptLinkedRoot(*doc, values_.back());
  JVAccess::setSourceSize(*doc, text_.size());
  values_.clear();
  return doc;
}

}  // namespace

std::unique_ptr<JVDoc> readJsonText(std::string_view text, std::string_view sourceName) {
  return JsonParser(text, sourceName).run();
}

std::unique_ptr<JVDoc> readJsonStream(std::istream& input, std::string_view sourceName) {
  std::string const text = readAll(input);
  return readJsonText(text, sourceName);
}

void utf32toUtf8(unsigned int codePoint, char* buffer) {
  auto byte = [](unsigned int value) {
    return static_cast<char>(static_cast<unsigned char>(value));
  };
  if (codePoint < 0x80) {
    buffer[0] = byte(codePoint);
    buffer[1] = 0;
  } else if (codePoint < 0x800) {
    buffer[0] = byte((codePoint >> 6) | 0xC0);
    buffer[1] = byte((codePoint & 0x3F) | 0x80);
    buffer[2] = 0;
  } else if (codePoint < 0x10000) {
    buffer[0] = byte((codePoint >> 12) | 0xE0);
    buffer[1] = byte(((codePoint >> 6) & 0x3F) | 0x80);
    buffer[2] = byte((codePoint & 0x3F) | 0x80);
    buffer[3] = 0;
  } else if (codePoint < 0x200000) {
    buffer[0] = byte((codePoint >> 18) | 0xF0);
    buffer[1] = byte(((codePoint >> 12) & 0x3F) | 0x80);
    buffer[2] = byte(((codePoint >> 6) & 0x3F) | 0x80);
    buffer[3] = byte((codePoint & 0x3F) | 0x80);
    buffer[4] = 0;
  } else {
    buffer[0] = '?';
    buffer[1] = 0;
  }
}

void yajl_string_decode(std::string& output, unsigned char const* text, std::size_t length) {
  auto readHex4 = [text](std::size_t at) {
    unsigned int value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = (value << 4) | static_cast<unsigned int>(hexValue(text[at + i]));
    return value;
  };
  std::size_t runStart = 0;
  std::size_t i = 0;
  while (i < length) {
    if (text[i] != '\\') {
      ++i;
      continue;
    }
    output.append(reinterpret_cast<char const*>(text) + runStart, i - runStart);
    unsigned char const e = text[i + 1];
    std::size_t next = i + 2;
    switch (e) {
      case '"':
      case '\\':
      case '/':
        output.push_back(static_cast<char>(e));
        break;
      case 'b':
        output.push_back('\b');
        break;
      case 'f':
        output.push_back('\f');
        break;
      case 'n':
        output.push_back('\n');
        break;
      case 'r':
        output.push_back('\r');
        break;
      case 't':
        output.push_back('\t');
        break;
      case 'u': {
        unsigned int codePoint = readHex4(i + 2);
        next = i + 6;
        if ((codePoint & 0xFC00) == 0xD800) {
          // A high surrogate pairs only with a following low-surrogate escape; otherwise it is
          // unrepresentable and becomes "?", and whatever follows is decoded on its own.
          bool const paired = next + 5 < length && text[next] == '\\' && text[next + 1] == 'u' &&
                              (readHex4(next + 2) & 0xFC00) == 0xDC00;
          if (!paired) {
            // Kept as the three bytes that would encode the surrogate, so that it can be
            // written back as the same escape (see lone_surrogates.h).
            char buffer[5];
            utf32toUtf8(codePoint, buffer);
            output += buffer;
            break;
          }
          unsigned int const low = readHex4(next + 2);
          codePoint =
              ((((codePoint >> 6) & 0xF) + 1) << 16) | ((codePoint & 0x3F) << 10) | (low & 0x3FF);
          next += 6;
        }
        if (codePoint == 0) {
          output.push_back('\0');
        } else {
          char buffer[5];
          utf32toUtf8(codePoint, buffer);
          output += buffer;
        }
        break;
      }
      default:
        corvane::unreachable("this should never happen", __FILE__, __LINE__);
    }
    i = next;
    runStart = next;
  }
  output.append(reinterpret_cast<char const*>(text) + runStart, length - runStart);
}

}  // namespace corvane::jv
