/*
 * Expands a regular-expression pattern into a short list of candidate strings by recursive descent
 * over its bytes, with pos_ as the one cursor that all parse methods advance. expand starts at
 * parseAlternation, which splits on '|' into parseSequence calls. Each sequence concatenates the
 * atoms from parseAtom (groups, classes, escapes and literals), and when parseQuantifier finds a
 * quantifier after an atom, repeat expands it first. The combining steps (alternation, repetition,
 * concatenation and classes) pass their lists through shortestFirst, which orders by distance from
 * minLength_, drops duplicates and over-long strings, and cuts to limit_, so lists stay small at
 * every level of nesting. Constructs that cannot be expanded make fail throw
 * UnsupportedPatternError with the cursor offset.
 */
#include "pattern_expander.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include <fmt/core.h>

#include "corvane/regex_sample/regex_sample.h"

namespace corvane::regex_sample {
namespace {

// No candidate grows beyond this: nested bounded repetitions could otherwise ask for millions of
// characters, and no sample that long is of use.
constexpr std::size_t kMaxCandidateLength = 10'000;
// A quantifier adds its minimum, the next and the one after as repetition counts.
constexpr std::size_t kExtraRepetitions = 2;
// Above this count a repetition repeats each candidate, instead of combining them all.
constexpr std::size_t kCombinedRepetitions = 8;

// Characters tried, in order, for classes that say what they exclude.
constexpr std::array<char32_t, 12> kFallbackCharacters = {U'a', U'b', U'x', U'A', U'Z', U'0',
                                                          U'1', U'_', U'-', U' ', U'.', U'@'};

// Standard UTF-8 encoding, with the byte count chosen by range. For example, 0x100 is below 0x800,
// so it takes two bytes: 0xC0 | 4 = 0xC4, then 0x80 | 0 = 0x80. Code points from 0x10000 up take
// four bytes.
void appendUtf8(std::string& text, char32_t codePoint) {
  auto const byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (codePoint < 0x80) {
    text += byte(codePoint);
  } else if (codePoint < 0x800) {
    text += byte(0xC0 | (codePoint >> 6));
    text += byte(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    text += byte(0xE0 | (codePoint >> 12));
    text += byte(0x80 | ((codePoint >> 6) & 0x3F));
    text += byte(0x80 | (codePoint & 0x3F));
  } else {
    text += byte(0xF0 | (codePoint >> 18));
    text += byte(0x80 | ((codePoint >> 12) & 0x3F));
    text += byte(0x80 | ((codePoint >> 6) & 0x3F));
    text += byte(0x80 | (codePoint & 0x3F));
  }
}

std::string utf8(char32_t codePoint) {
  std::string text;
  appendUtf8(text, codePoint);
  return text;
}

// Both ends of each range are inclusive.
bool inRanges(std::vector<std::pair<char32_t, char32_t>> const& ranges, char32_t c) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [c](auto const& range) { return range.first <= c && c <= range.second; });
}

// The first code point of a UTF-8 text that holds one.
char32_t decodeFirst(std::string const& text) {
  // Expects text to hold exactly one encoded code point. Its byte count, not the lead byte, picks
  // the mask, so a one-byte text is returned as is.
  auto const lead = static_cast<unsigned char>(text[0]);
  if (text.size() == 1) return lead;
  char32_t value = lead & (text.size() == 2 ? 0x1F : text.size() == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < text.size(); ++i) {
    value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a non-hex character, which callers use as the signal to stop reading digits.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The ranges of the shorthand classes \d, \w and \s (ASCII, as the facade reads them).
std::vector<std::pair<char32_t, char32_t>> shorthandRanges(char letter) {
  // The negated letters share the ranges of their plain letter; parseClass and readClassCharacter
  // do the negating. The default covers 's' and 'S': the space plus tab through carriage return.
  switch (letter) {
    case 'd':
    case 'D':
      return {{U'0', U'9'}};
    case 'w':
    case 'W':
      return {{U'a', U'z'}, {U'A', U'Z'}, {U'0', U'9'}, {U'_', U'_'}};
    default:
      return {{U' ', U' '}, {U'\t', U'\r'}};
  }
}

}  // namespace

// limit is raised to at least 1, because shortestFirst stops once kept.size() equals limit_, so 0
// would keep nothing.
PatternExpander::PatternExpander(std::string_view pattern, std::size_t limit, std::size_t minLength)
    : pattern_(pattern), limit_(std::max<std::size_t>(limit, 1)), minLength_(minLength) {}

std::vector<std::string> PatternExpander::expand() {
  Candidates candidates = parseAlternation();
  // parseAlternation stops at a ')' that has no matching '('; if input is left over, that is the
  // only way it can get there.
  if (!atEnd()) fail("unbalanced parenthesis");
  return candidates;
}

void PatternExpander::fail(char const* what) const {
  throw UnsupportedPatternError(
      fmt::format("Cannot build sample strings: {} at offset {}", what, pos_));
}

// substr clamps at the end of the pattern, so near the end a shorter tail simply compares unequal.
bool PatternExpander::lookingAt(std::string_view text) const {
  return pattern_.substr(pos_, text.size()) == text;
}

PatternExpander::Candidates PatternExpander::parseAlternation() {
  Candidates all = parseSequence();
  while (!atEnd() && peek() == '|') {
    ++pos_;
    Candidates branch = parseSequence();
    all.insert(all.end(), branch.begin(), branch.end());
  }
  // The branches are joined in pattern order, then re-sorted and cut to the limit, so a long first
  // branch cannot crowd out a shorter later one.
  return shortestFirst(std::move(all));
}

PatternExpander::Candidates PatternExpander::parseSequence() {
  // Starting from one empty string makes the first concatenate yield the atom itself. '|' and ')'
  // are left for the caller to consume.
  Candidates sequence{""};
  while (!atEnd() && peek() != '|' && peek() != ')') {
    Candidates atom = parseAtom();
    std::size_t min = 1;
    std::size_t max = 1;
    if (parseQuantifier(min, max)) atom = repeat(atom, min, max);
    sequence = concatenate(sequence, atom);
  }
  return sequence;
}

bool PatternExpander::parseQuantifier(std::size_t& min, std::size_t& max) {
  if (atEnd()) return false;
  char const c = peek();
  // '*' gives 0..unbounded, '+' gives 1..unbounded, and '?' gives 0..1.
  if (c == '*' || c == '+' || c == '?') {
    min = (c == '+') ? 1 : 0;
    max = (c == '?') ? 1 : kUnbounded;
    ++pos_;
  } else if (c == '{' && pos_ + 1 < pattern_.size() && isDigit(pattern_[pos_ + 1])) {
    std::size_t const start = pos_;
    ++pos_;
    min = readNumber();
    max = min;
    if (!atEnd() && peek() == ',') {
      ++pos_;
      max = (!atEnd() && isDigit(peek())) ? readNumber() : kUnbounded;
    }
    if (atEnd() || peek() != '}') {
      // For example, "a{2" has no closing brace, so the cursor goes back and parseAtom later reads
      // '{' as a plain character.
      pos_ = start;  // not a quantifier: the brace is a literal
      return false;
    }
    ++pos_;
    if (max < min) fail("quantifier range out of order");
  } else {
    return false;
  }
  // The lazy or possessive mark is consumed and ignored, because it changes how a match proceeds
  // but not which strings match.
  if (!atEnd() && (peek() == '?' || peek() == '+')) ++pos_;  // lazy or possessive
  return true;
}

std::size_t PatternExpander::readNumber() {
  std::size_t value = 0;
  while (!atEnd() && isDigit(peek())) {
    // The check runs before each multiply, so a value up to the cap can still take one more digit.
    // The repeat method then drops minimums above the cap.
    if (value > kMaxCandidateLength) fail("repetition count too large");
    value = value * 10 + static_cast<std::size_t>(peek() - '0');
    ++pos_;
  }
  return value;
}

PatternExpander::Candidates PatternExpander::repeat(Candidates const& atom, std::size_t min,
                                                    std::size_t max) const {
  // Any repetition this long would exceed the length cap, so the atom yields no candidate.
  if (min > kMaxCandidateLength) return {};
  Candidates all;
  // At most three counts are tried: the minimum and the two after it, capped at max. For example,
  // "a+" gives 1, 2 and 3, and "a{2,3}" gives 2 and 3. An unbounded max simply makes the
  // difference large.
  std::size_t const last = (max - min > kExtraRepetitions) ? min + kExtraRepetitions : max;
  std::vector<std::size_t> counts;
  for (std::size_t count = min; count <= last; ++count) counts.push_back(count);
  // Asked for long samples, a quantifier that allows more also repeats as often as makes its
  // shortest piece that long.
  if (minLength_ > 0) {
    std::size_t shortest = kMaxCandidateLength;
    for (std::string const& piece : atom) {
      if (!piece.empty()) shortest = std::min(shortest, piece.size());
    }
    // Ceiling division: minLength_ 10 with a shortest piece "ab" gives wanted 5, so "(ab)+" also
    // tries 5 repeats. When every piece is empty, shortest stays at the cap and wanted is 1 for
    // any minLength_ up to the cap.
    std::size_t const wanted = (minLength_ + shortest - 1) / shortest;
    std::size_t const stretched = std::min(max, std::max(min, wanted));
    if (stretched > last) counts.push_back(stretched);
  }
  for (std::size_t const count : counts) {
    // Small counts combine every choice of piece, which grows as pieces to the power of count,
    // though each concatenate cuts the result to the limit. Larger counts repeat each piece on its
    // own, skipping any piece whose repetition would pass the cap.
    if (count <= kCombinedRepetitions) {
      Candidates repeated{""};
      for (std::size_t i = 0; i < count; ++i) repeated = concatenate(repeated, atom);
      all.insert(all.end(), repeated.begin(), repeated.end());
      continue;
    }
    for (std::string const& piece : atom) {
      if (piece.size() * count > kMaxCandidateLength) continue;
      std::string text;
      text.reserve(piece.size() * count);
      for (std::size_t i = 0; i < count; ++i) text += piece;
      all.push_back(std::move(text));
    }
  }
  return shortestFirst(std::move(all));
}

PatternExpander::Candidates PatternExpander::parseAtom() {
  char const c = peek();
  switch (c) {
    case '(':
      return parseGroup();
    case '[':
      return parseClass();
    case '\\':
      return parseEscape();
    case '^':
    case '$':
      ++pos_;
      // Anchors match no character, so they add nothing to the text.
      return {""};
    case '.':
      ++pos_;
      return {"a", "0"};
    case '*':
    case '+':
    case '?':
      // fail always throws, so no case falls through to the default.
      fail("nothing to repeat");
    default:
      return {utf8(readCodePoint())};
  }
}

PatternExpander::Candidates PatternExpander::parseGroup() {
  ++pos_;  // '('
  // Look-arounds constrain the text around a match and cannot be turned into sample text, so they
  // are rejected.
  if (lookingAt("?=") || lookingAt("?!") || lookingAt("?<=") || lookingAt("?<!")) {
    fail("look-around");
  }
  if (lookingAt("?:")) {
    pos_ += 2;
  } else if (lookingAt("?<") || lookingAt("?P<") || lookingAt("?'")) {
    char const close = lookingAt("?'") ? '\'' : '>';
    std::size_t const end = pattern_.find(close, pos_ + 2);
    if (end == std::string_view::npos) fail("unterminated group name");
    pos_ = end + 1;
  } else if (lookingAt("?")) {
    // Any other "(?" form, such as inline flags, is rejected.
    fail("inline flags or group kind");
  }
  Candidates inner = parseAlternation();
  if (atEnd() || peek() != ')') fail("unbalanced parenthesis");
  ++pos_;
  return inner;
}

PatternExpander::Candidates PatternExpander::parseClass() {
  std::size_t const start = pos_;
  ++pos_;  // '['
  bool const negated = !atEnd() && peek() == '^';
  if (negated) ++pos_;
  std::vector<Range> ranges;
  bool first = true;
  // The first flag lets a leading ']' end the loop at once, so "[]" and "[^]" keep no ranges. A
  // plain empty class then yields no candidates, and a negated one yields all twelve fallback
  // characters.
  while (!atEnd() && (peek() != ']' || first)) {
    if (peek() == ']' && first) {
      // "[]" never matches and "[^]" matches anything, in ECMAScript.
      break;
    }
    first = false;
    readClassMember(ranges);
  }
  if (atEnd()) {
    // The cursor goes back to the '[' so that the error offset names where the class began.
    pos_ = start;
    fail("unterminated character class");
  }
  ++pos_;  // ']'
  Candidates candidates;
  if (!negated) {
    // Only the ends of each range are offered. For example, "[a-c]" gives "a" and "c".
    for (auto const& [low, high] : ranges) {
      candidates.push_back(utf8(low));
      if (high != low) candidates.push_back(utf8(high));
    }
  } else {
    // For example, "[^a-z]" skips a, b and x and offers the other nine fallback characters, in
    // table order.
    for (char32_t const c : kFallbackCharacters) {
      if (!inRanges(ranges, c)) candidates.push_back(utf8(c));
    }
  }
  return shortestFirst(std::move(candidates));
}

void PatternExpander::readClassMember(std::vector<Range>& ranges) {
  bool isSet = false;
  char32_t const low = readClassCharacter(ranges, isSet);
  if (isSet) return;
  // A dash just before ']' is not a range. In "[a-]", 'a' is added here and the next member reads
  // '-' as a literal.
  if (pos_ + 1 < pattern_.size() && peek() == '-' && pattern_[pos_ + 1] != ']') {
    ++pos_;
    bool highIsSet = false;
    char32_t const high = readClassCharacter(ranges, highIsSet);
    if (highIsSet) {
      // "a-\d": the dash is a literal, as ECMAScript reads it outside unicode mode.
      ranges.emplace_back(low, low);
      ranges.emplace_back(U'-', U'-');
      return;
    }
    // For example, "[z-a]" is rejected.
    if (high < low) fail("character class range out of order");
    ranges.emplace_back(low, high);
    return;
  }
  ranges.emplace_back(low, low);
}

// One character of a class, or a shorthand set (added to `ranges`, with `isSet` true).
char32_t PatternExpander::readClassCharacter(std::vector<Range>& ranges, bool& isSet) {
  // A shorthand set returns 0 with isSet true; callers must check isSet before using the returned
  // character.
  if (peek() != '\\') return readCodePoint();
  if (pos_ + 1 >= pattern_.size()) fail("trailing backslash");
  char const letter = pattern_[pos_ + 1];
  switch (letter) {
    case 'd':
    case 'w':
    case 's': {
      pos_ += 2;
      auto const set = shorthandRanges(letter);
      ranges.insert(ranges.end(), set.begin(), set.end());
      isSet = true;
      return 0;
    }
    case 'D':
    case 'W':
    case 'S':
    case 'p':
    case 'P': {
      // A negated shorthand or a property inside a class: offer the common characters and let the
      // compiled expression decide.
      Candidates const escape = parseEscape();
      // Only single-byte candidates become ranges, so multi-byte guesses are dropped inside a
      // class.
      for (std::string const& text : escape) {
        if (text.size() == 1) ranges.emplace_back(text[0], text[0]);
      }
      isSet = true;
      return 0;
    }
    case 'b':
      pos_ += 2;
      // Inside a class, \b means backspace, not a word boundary.
      return U'\b';
    default: {
      Candidates const escape = parseEscape();
      // An escape that expands to empty text, such as \B, is an assertion and has no character to
      // give.
      if (escape.front().empty()) fail("assertion inside a character class");
      // The escape stood for one character; decode it back.
      return decodeFirst(escape.front());
    }
  }
}

PatternExpander::Candidates PatternExpander::parseEscape() {
  ++pos_;  // '\\'
  if (atEnd()) fail("trailing backslash");
  char const letter = peek();
  ++pos_;
  switch (letter) {
    case 'd':
      return {"0", "1"};
    case 'D':
      // Each shorthand offers a few fixed characters. The negated ones offer characters outside
      // their positive set.
      return {"a", "-"};
    case 'w':
      return {"a", "A", "0", "_"};
    case 'W':
      return {"-", " "};
    case 's':
      return {" "};
    case 'S':
      return {"a", "0"};
    case 'b':
    case 'B':
      // Word boundaries match no character, so they expand to empty text.
      return {""};
    case 'n':
      return {"\n"};
    case 't':
      return {"\t"};
    case 'r':
      return {"\r"};
    case 'f':
      return {"\f"};
    case 'v':
      return {"\v"};
    case '0':
      return {std::string(1, '\0')};
    case 'k':
      // The cursor moves back onto the backslash so that the error offset names the start of the
      // escape.
      pos_ -= 2;
      fail("backreference");
    case 'p':
    case 'P': {
      if (!atEnd() && peek() == '{') {
        std::size_t const end = pattern_.find('}', pos_);
        if (end == std::string_view::npos) fail("unterminated property");
        pos_ = end + 1;
      } else if (!atEnd()) {
        ++pos_;
      }
      // A property cannot be resolved here, so a few common characters (one of them multi-byte)
      // are offered, and acceptedSamples keeps only the ones the compiled expression matches.
      return {"a", "A", "0", " ", "-", "\xC3\xA9"};
    }
    case 'c':
      if (!atEnd()) {
        char const control = peek();
        ++pos_;
        // The letter is taken modulo 32. For example, "\cJ" gives 74 % 32 = 10, a line feed. With
        // nothing after it, "\c" stays as literal text.
        return {std::string(1, static_cast<char>(control % 32))};
      }
      return {"\\c"};
    case 'x':
    case 'u': {
      char32_t value = 0;
      // The braced form reads any number of hex digits up to '}', checking the range after each
      // digit.
      if (letter == 'u' && !atEnd() && peek() == '{') {
        ++pos_;
        while (!atEnd() && hexValue(peek()) >= 0) {
          value = value * 16 + static_cast<char32_t>(hexValue(peek()));
          if (value > 0x10FFFF) fail("code point out of range");
          ++pos_;
        }
        if (atEnd() || peek() != '}') fail("unterminated code point");
        ++pos_;
        return {utf8(value)};
      }
      std::size_t const digits = (letter == 'x') ? 2 : 4;
      for (std::size_t i = 0; i < digits; ++i) {
        // With too few hex digits, the escape stands for its own letter.
        if (atEnd() || hexValue(peek()) < 0) return {std::string(1, letter)};
        value = value * 16 + static_cast<char32_t>(hexValue(peek()));
        ++pos_;
      }
      return {utf8(value)};
    }
    default:
      // Only \1 to \9 are read as backreferences; "\0" was handled above as the NUL character.
      if (letter >= '1' && letter <= '9') {
        pos_ -= 2;
        fail("backreference");
      }
      // Any other escape stands for the escaped character itself. Stepping back one byte lets
      // readCodePoint keep a multi-byte character whole; for example, "\." gives ".".
      --pos_;
      return {utf8(readCodePoint())};
  }
}

// One UTF-8 encoded code point of the pattern; a stray byte counts as itself.
char32_t PatternExpander::readCodePoint() {
  auto const lead = static_cast<unsigned char>(pattern_[pos_]);
  std::size_t length = 1;
  char32_t value = lead;
  if (lead >= 0xF0 && lead < 0xF8) {
    length = 4;
    value = lead & 0x07;
  } else if (lead >= 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xC0) {
    length = 2;
    value = lead & 0x1F;
  }
  // A single byte, or a sequence cut short by the end of the pattern, is returned as its lead byte
  // alone, and the cursor advances one byte.
  if (length == 1 || pos_ + length > pattern_.size()) {
    ++pos_;
    return lead;
  }
  for (std::size_t i = 1; i < length; ++i) {
    value = (value << 6) | (static_cast<unsigned char>(pattern_[pos_ + i]) & 0x3F);
  }
  pos_ += length;
  return value;
}

PatternExpander::Candidates PatternExpander::concatenate(Candidates const& left,
                                                         Candidates const& right) const {
  // Left-major cross product: {"a","b"} with {"0","1"} gives a0, a1, b0, b1 before sorting. Joins
  // that would pass the cap are skipped.
  Candidates all;
  all.reserve(left.size() * right.size());
  for (std::string const& head : left) {
    for (std::string const& tail : right) {
      if (head.size() + tail.size() > kMaxCandidateLength) continue;
      all.push_back(head + tail);
    }
  }
  return shortestFirst(std::move(all));
}

PatternExpander::Candidates PatternExpander::shortestFirst(Candidates candidates) const {
  // Those of the length asked for first, shortest first; then the shorter ones, longest first.
  auto const order = [this](std::string const& text) {
    // With minLength_ 3, "abc" gets key 0, "abcd" gets 1, "ab" gets 10001 and "" gets 10003, so
    // every long-enough text comes before every shorter one. With minLength_ 0, the key is simply
    // the length.
    return text.size() >= minLength_ ? text.size() - minLength_
                                     : kMaxCandidateLength + minLength_ - text.size();
  };
  // The sort is stable, so texts with the same key keep their order of construction, which keeps
  // the output deterministic.
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [&order](std::string const& a, std::string const& b) { return order(a) < order(b); });
  Candidates kept;
  std::unordered_set<std::string> seen;
  for (std::string& candidate : candidates) {
    // The limit is checked before anything is added, so at most limit_ distinct texts are kept,
    // and duplicates do not use up the limit.
    if (kept.size() == limit_) break;
    if (candidate.size() > kMaxCandidateLength) continue;
    if (!seen.insert(candidate).second) continue;
    kept.push_back(std::move(candidate));
  }
  return kept;
}

}  // namespace corvane::regex_sample
