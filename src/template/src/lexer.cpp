/*
 * Turns the content of one tag into tokens on demand and gives the parser one token of lookahead.
 * Each scan skips blanks and checks for the tag's end before it reads a name, number, string or
 * operator. Reaching the end records where the text resumes and which whitespace marker closed the
 * tag, and endPosition, stripAfter and keepAfter read this back. A running bracket depth keeps a
 * closing delimiter inside brackets from ending the tag. A lexer with an empty close delimiter
 * reads a line statement, which ends at the line break.
 */
#include "lexer.h"

namespace corvane::tpl::detail {
namespace {

bool isIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isIdentifierPart(char c) { return isIdentifierStart(c) || isDigit(c); }

}  // namespace

Token const& TagLexer::peek() {
  // peek scans at once, so position, depth and the end fields already reflect the peeked token.
  if (!hasLookahead_) {
    lookahead_ = scan();
    hasLookahead_ = true;
  }
  return lookahead_;
}

Token TagLexer::next() {
  if (hasLookahead_) {
    hasLookahead_ = false;
    return lookahead_;
  }
  return scan();
}

bool TagLexer::atClose(std::size_t at) const {
  // An empty delimiter never matches, which keeps line statements from closing here.
  return !close_.empty() && source_.substr(at, close_.size()) == close_;
}

Token TagLexer::scan() {
  auto const size = source_.size();
  while (position_ < size) {
    char const c = source_[position_];
    if (c == ' ' || c == '\t') {
      ++position_;
    } else if (c == '\r' || c == '\n') {
      // In a line statement a line break ends the tag, so it must not be skipped.
      if (close_.empty()) break;
      ++position_;
    } else {
      break;
    }
  }
  std::size_t const start = position_;
  auto const token = [&](TokenKind kind, std::size_t length) {
    position_ = start + length;
    return Token{kind, source_.substr(start, length), start};
  };
  // Records the end of the tag: after is the first character past it, and strip and keep reflect a
  // '-' or '+' marker.
  auto const finish = [&](std::size_t after, bool strip, bool keep) {
    endPosition_ = after;
    stripAfter_ = strip;
    keepAfter_ = keep;
    position_ = after;
    return Token{TokenKind::end, source_.substr(start, after - start), start};
  };

  if (close_.empty()) {  // a line statement
    if (position_ >= size) return finish(size, false, false);
    // The line break is consumed with the statement, so the next text starts on the following
    // line.
    if (source_[position_] == '\n') return finish(position_ + 1, false, false);
    if (source_.substr(position_, 2) == "\r\n") return finish(position_ + 2, false, false);
  } else if (depth_ == 0) {
    if (atClose(position_)) return finish(position_ + close_.size(), false, false);
    // A '-' or '+' right before the delimiter is a marker: -}} asks to strip the whitespace after
    // the tag, and +}} to keep its line break.
    if ((source_[position_] == '-' || source_[position_] == '+') && atClose(position_ + 1)) {
      return finish(position_ + 1 + close_.size(), source_[position_] == '-',
                    source_[position_] == '+');
    }
  }
  // Running out of text yields an invalid token with empty text, which the parser reports as an
  // unterminated tag.
  if (position_ >= size) return Token{TokenKind::invalid, {}, start};

  char const c = source_[position_];
  if (isIdentifierStart(c)) {
    std::size_t end = position_ + 1;
    while (end < size) {
      if (isIdentifierPart(source_[end])) {
        ++end;
      } else if (source_[end] == '.' && end + 1 < size && isIdentifierPart(source_[end + 1])) {
        end += 2;
      } else {
        break;
      }
    }
    return token(TokenKind::identifier, end - start);
  }
  if (isDigit(c)) {
    std::size_t end = position_;
    while (end < size && isDigit(source_[end])) ++end;
    // A fraction needs a digit after the dot, so 1. reads as 1 followed by an invalid dot. An
    // exponent needs at least one digit, so in 1e the number is just 1.
    if (end + 1 < size && source_[end] == '.' && isDigit(source_[end + 1])) {
      ++end;
      while (end < size && isDigit(source_[end])) ++end;
    }
    if (end < size && (source_[end] == 'e' || source_[end] == 'E')) {
      std::size_t exponent = end + 1;
      if (exponent < size && (source_[exponent] == '+' || source_[exponent] == '-')) ++exponent;
      if (exponent < size && isDigit(source_[exponent])) {
        end = exponent;
        while (end < size && isDigit(source_[end])) ++end;
      }
    }
    return token(TokenKind::number, end - start);
  }
  if (c == '"') {
    std::size_t end = position_ + 1;
    while (end < size && source_[end] != '"') {
      // A backslash skips the next character, so \" does not end the string; escapes are
      // interpreted later.
      if (source_[end] == '\\') ++end;
      ++end;
    }
    // An unterminated string takes the rest of the text as one invalid token.
    if (end >= size) return token(TokenKind::invalid, size - start);
    return token(TokenKind::string, end + 1 - start);
  }
  char const following = position_ + 1 < size ? source_[position_ + 1] : '\0';
  switch (c) {
    case '(':
      // Opening brackets raise the depth; closing ones lower it, never below zero.
      ++depth_;
      return token(TokenKind::leftParen, 1);
    case ')':
      if (depth_ > 0) --depth_;
      return token(TokenKind::rightParen, 1);
    case '[':
      ++depth_;
      return token(TokenKind::leftBracket, 1);
    case ']':
      if (depth_ > 0) --depth_;
      return token(TokenKind::rightBracket, 1);
    case '{':
      ++depth_;
      return token(TokenKind::leftBrace, 1);
    case '}':
      if (depth_ > 0) --depth_;
      return token(TokenKind::rightBrace, 1);
    case ',':
      return token(TokenKind::comma, 1);
    case ':':
      return token(TokenKind::colon, 1);
    case '|':
      return token(TokenKind::pipe, 1);
    case '+':
      return token(TokenKind::plus, 1);
    case '-':
      return token(TokenKind::minus, 1);
    case '*':
      return token(TokenKind::times, 1);
    case '/':
      return token(TokenKind::slash, 1);
    case '%':
      return token(TokenKind::percent, 1);
    case '^':
      return token(TokenKind::caret, 1);
    case '=':
      return following == '=' ? token(TokenKind::equal, 2) : token(TokenKind::assign, 1);
    case '!':
      // A lone ! is not an operator.
      return following == '=' ? token(TokenKind::notEqual, 2) : token(TokenKind::invalid, 1);
    case '<':
      return following == '=' ? token(TokenKind::lessEqual, 2) : token(TokenKind::less, 1);
    case '>':
      return following == '=' ? token(TokenKind::greaterEqual, 2) : token(TokenKind::greater, 1);
    default:
      return token(TokenKind::invalid, 1);
  }
}

}  // namespace corvane::tpl::detail
