#pragma once

// Splits the inside of one tag (or one line statement) into tokens, up to its closing delimiter.

#include <cstddef>
#include <string_view>

namespace corvane::tpl::detail {

enum class TokenKind {
  identifier,  // letters, digits, '_' and inner dots: a.b.0
  number,
  string,  // with its quotes
  leftParen,
  rightParen,
  leftBracket,
  rightBracket,
  leftBrace,
  rightBrace,
  comma,
  colon,
  pipe,
  plus,
  minus,
  times,
  slash,
  percent,
  caret,
  assign,
  equal,
  notEqual,
  less,
  lessEqual,
  greater,
  greaterEqual,
  end,  // the closing delimiter, or the end of the line of a line statement
  invalid,
};

struct Token {
  TokenKind kind = TokenKind::invalid;
  std::string_view text;
  std::size_t offset = 0;
};

class TagLexer {
 public:
  TagLexer() = default;
  // close empty: a line statement, which ends at the line break (consumed) or the text's end.
  TagLexer(std::string_view source, std::size_t position, std::string_view close)
      : source_(source), position_(position), close_(close) {}

  Token const& peek();
  Token next();
  // Valid once the end token was read: where the text after the tag starts, and whether the tag
  // closed with '-' (strip the whitespace after it) or '+' (keep the line break after it).
  std::size_t endPosition() const { return endPosition_; }
  bool stripAfter() const { return stripAfter_; }
  bool keepAfter() const { return keepAfter_; }
  std::size_t position() const { return position_; }

 private:
  Token scan();
  bool atClose(std::size_t at) const;

  std::string_view source_;
  std::size_t position_ = 0;
  std::string_view close_;
  Token lookahead_;
  bool hasLookahead_ = false;
  int depth_ = 0;  // brackets open: a close delimiter inside them is not the tag's end
  std::size_t endPosition_ = 0;
  bool stripAfter_ = false;
  bool keepAfter_ = false;
};

}  // namespace corvane::tpl::detail
