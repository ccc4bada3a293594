#pragma once

// Reads what is left of a stream into one string, in large blocks.

#include <istream>
#include <string>

namespace corvane::jv {

inline std::string readAll(std::istream& input) {
  std::string text;
  char block[1 << 16];
  while (input.read(block, sizeof block) || input.gcount() > 0) {
    text.append(block, static_cast<std::size_t>(input.gcount()));
  }
  return text;
}

}  // namespace corvane::jv
