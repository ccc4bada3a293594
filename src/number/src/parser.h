#pragma once

// Checks a decimal number text against the number grammar and records where its parts lie, so that
// the number value can choose its storage type. Accepts more than JSON does: a leading "+", leading
// zeros, a final "." and an exponent sign without digits. Positions point into the caller's text,
// which must outlive the parser; positions never reached stay null.

#include <cstdint>

namespace number {

class NumberParser {
 public:
  NumberParser() = default;
  // Parse at once and throw std::runtime_error with the message of the first error.
  explicit NumberParser(char const* text);
  NumberParser(char const* begin, char const* end);

  // Parses without throwing; `error` tells the outcome.
  void parse(char const* begin, char const* end);
  // Integral plus fraction digits, leading zeros included, exponent digits not.
  std::uint64_t digitsCount() const;
  void throwOnError() const;

  std::int32_t error = 0;
  std::int32_t negative = 0;
  char const* integralBegin = nullptr;
  char const* integralEnd = nullptr;
  char const* fractionBegin = nullptr;
  char const* fractionEnd = nullptr;
  std::int32_t exponentNegative = 0;
  char const* exponentBegin = nullptr;
  char const* exponentEnd = nullptr;
};

// Character helpers of the text reader.
int to_digit(int c);
int bf_tolower(int c);
// Whether `text` starts with the lower-case `prefix`, ignoring the case of the text; `next` gets
// the position after it.
bool strcasestart(char const* text, char const* prefix, char const** next);

}  // namespace number
