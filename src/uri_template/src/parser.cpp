/*
 * Parses URI template text in a single left-to-right pass, with Parser's pos_ as the only cursor.
 * run gathers literal characters into one string and flushes it whenever an expression starts and
 * at the end. expression reads an optional operator, then comma-separated variable specifications,
 * each with an optional '*' or ":n". Literal bytes are checked one character at a time: ASCII
 * against a fixed set, '%' as a triplet, and other bytes as a UTF-8 sequence whose code point must
 * be one that RFC 3987 allows. The first error throws TemplateError carrying the current byte
 * offset.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "corvane/uri_template/uri_template.h"

namespace corvane::uri_template {

namespace {

bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Code points that RFC 3987 allows outside ASCII: ucschar and iprivate.
bool isUcsOrPrivate(std::uint32_t cp) {
  // Code points below 0xA0, including the C1 controls, are never allowed.
  if (cp < 0xA0) return false;
  if (cp <= 0xD7FF) return true;
  if (cp < 0xE000) return false;  // surrogates
  if (cp <= 0xFDCF) return true;  // iprivate E000-F8FF, then ucschar F900-FDCF
  if (cp < 0xFDF0) return false;  // non-characters FDD0-FDEF
  if (cp <= 0xFFEF) return true;
  if (cp < 0x10000 || cp > 0x10FFFF) return false;
  if ((cp & 0xFFFF) > 0xFFFD) return false;  // the last two code points of every plane
  return cp < 0xE0000 || cp >= 0xE1000;      // tags and variation selectors are excluded
}

// Decodes one well-formed UTF-8 sequence at `pos`; returns its length, or 0 when malformed.
std::size_t decodeUtf8(std::string_view text, std::size_t pos, std::uint32_t& cp) {
  auto const lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  std::uint32_t min = 0;
  // Leads 0xC0 and 0xC1 and leads from 0xF5 upward are rejected here. The minimum check below
  // rejects overlong 3- and 4-byte forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1Fu, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0Fu, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07u, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text is malformed.
  if (pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    auto const next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3Fu);
  }
  // Surrogates (from lead 0xED) pass this check; isUcsOrPrivate rejects them.
  return cp < min || cp > 0x10FFFF ? 0 : length;
}

std::optional<Operator> operatorFor(char c) {
  switch (c) {
    case '+':
      return Operator::Reserved;
    case '#':
      return Operator::Fragment;
    case '.':
      return Operator::Label;
    case '/':
      return Operator::PathSegment;
    case ';':
      return Operator::PathParameter;
    case '?':
      return Operator::Query;
    case '&':
      return Operator::QueryContinuation;
    default:
      return std::nullopt;
  }
}

// These characters are rejected right after '{' instead of being read as the start of a name.
bool isReservedOperator(char c) { return c == '=' || c == ',' || c == '!' || c == '@' || c == '|'; }

// ASCII characters allowed as literals: everything printable except space " ' % < > \ ^ ` { | }.
bool isLiteralAscii(char c) {
  // Rejects controls, space and DEL. Callers pass only bytes below 0x80.
  if (c <= 0x20 || c >= 0x7F) return false;
  switch (c) {
    case '"':
    case '\'':
    case '%':
    case '<':
    case '>':
    case '\\':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
      return false;
    default:
      return true;
  }
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Flushing the literal before each expression keeps literals apart from expressions, so "{a}{b}"
  // gives two expression components and no empty literal between them.
  Template run() {
    Template result;
    std::string literal;
    while (pos_ < text_.size()) {
      if (text_[pos_] == '{') {
        if (!literal.empty()) result.components.emplace_back(std::move(literal));
        literal.clear();
        result.components.emplace_back(expression());
      } else {
        literalCharacter(literal);
      }
    }
    if (!literal.empty()) result.components.emplace_back(std::move(literal));
    return result;
  }

 private:
  // The offset is pos_ at the moment of failure, such as the position of the '}' in "a}b".
  [[noreturn]] void fail(char const* what) const {
    throw TemplateError(std::string(what) + " at offset " + std::to_string(pos_));
  }

  bool atPercentTriplet() const {
    return text_[pos_] == '%' && pos_ + 2 < text_.size() && isHexDigit(text_[pos_ + 1]) &&
           isHexDigit(text_[pos_ + 2]);
  }

  // Never sees '{', which run sends to expression. A triplet is copied without decoding, so it
  // stays encoded in the literal.
  void literalCharacter(std::string& literal) {
    char const c = text_[pos_];
    if (c == '%') {
      if (!atPercentTriplet()) fail("Invalid percent-encoding");
      literal.append(text_.substr(pos_, 3));
      pos_ += 3;
    } else if (c == '}') {
      fail("Unmatched '}'");
    } else if (static_cast<unsigned char>(c) < 0x80) {
      if (!isLiteralAscii(c)) fail("Invalid literal character");
      literal += c;
      ++pos_;
    } else {
      std::uint32_t cp = 0;
      std::size_t const length = decodeUtf8(text_, pos_, cp);
      if (length == 0 || !isUcsOrPrivate(cp)) fail("Invalid literal character");
      literal.append(text_.substr(pos_, length));
      pos_ += length;
    }
  }

  // "{" at the end of the text and "{}" both fail in varSpec as a missing name; "{=x}" fails as a
  // reserved operator.
  Expression expression() {
    ++pos_;  // {
    Expression result;
    if (pos_ < text_.size()) {
      if (auto const op = operatorFor(text_[pos_])) {
        result.op = *op;
        ++pos_;
      } else if (isReservedOperator(text_[pos_])) {
        fail("Reserved operator");
      }
    }
    // Each comma must be followed by another variable specification, so "{a,}" fails with a
    // missing name.
    while (true) {
      result.variables.push_back(varSpec());
      if (pos_ >= text_.size()) fail("Unclosed expression");
      if (text_[pos_] == '}') break;
      if (text_[pos_] != ',') fail("Invalid character in expression");
      ++pos_;
    }
    ++pos_;  // }
    return result;
  }

  // varname = varchar *( ["."] varchar ), varchar = ALPHA / DIGIT / "_" / pct-encoded
  bool varchar() {
    if (pos_ >= text_.size()) return false;
    char const c = text_[pos_];
    if (isAlpha(c) || isDigit(c) || c == '_') {
      ++pos_;
      return true;
    }
    if (c == '%') {
      if (!atPercentTriplet()) fail("Invalid percent-encoding");
      pos_ += 3;
      return true;
    }
    return false;
  }

  // A dot must be followed by a varchar, so "a." and "a..b" fail. After a comma, a leading '.'
  // fails as a missing name.
  VarSpec varSpec() {
    std::size_t const start = pos_;
    if (!varchar()) fail("Missing variable name");
    while (true) {
      if (varchar()) continue;
      if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        if (!varchar()) fail("Invalid variable name");
        continue;
      }
      break;
    }
    VarSpec spec;
    spec.name = std::string(text_.substr(start, pos_ - start));
    // '*' and ':' exclude each other: in "{a*:3}" the ':' left after '*' fails as an invalid
    // character in the expression.
    if (pos_ < text_.size() && text_[pos_] == '*') {
      spec.explode = true;
      ++pos_;
    } else if (pos_ < text_.size() && text_[pos_] == ':') {
      ++pos_;
      spec.prefixLength = maxLength();
    }
    return spec;
  }

  // max-length = %x31-39 0*3DIGIT
  std::size_t maxLength() {
    if (pos_ >= text_.size() || text_[pos_] < '1' || text_[pos_] > '9')
      fail("Invalid prefix length");
    std::size_t value = 0;
    std::size_t digits = 0;
    while (pos_ < text_.size() && isDigit(text_[pos_])) {
      if (++digits > 4) fail("Prefix length above 9999");
      value = value * 10 + static_cast<std::size_t>(text_[pos_] - '0');
      ++pos_;
    }
    return value;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

Template parse(std::string_view text) { return Parser(text).run(); }

// Catches any std::exception, not only TemplateError, so any exception from parse gives false.
bool isValid(std::string_view text) noexcept {
  try {
    (void)parse(text);
    return true;
  } catch (std::exception const&) {
    return false;
  }
}

}  // namespace corvane::uri_template
