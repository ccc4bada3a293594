#pragma once

// Prints one number for Number::string: built for a single print() call, it borrows the number.

#include <cstdint>
#include <string>

#include "corvane/number/number.h"

namespace number {

class NumberFormatter {
 public:
  NumberFormatter(Number const& value, std::uint64_t precision)
      : value_(value), precision_(precision) {}

  // Replaces the content of `text` with the number's text.
  void print(std::string& text) const;
  // Replaces the content of `text` with the shortest decimal text that reads back as the number
  // (the precision plays no part).
  void printShortest(std::string& text) const;

 private:
  Number const& value_;
  std::uint64_t precision_;
};

// Removes the zeros that end the fraction part (before an exponent), and the "." when nothing
// remains after it. Text without "." is left alone.
void stripFractionZeros(std::string& text);

}  // namespace number
