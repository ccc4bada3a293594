#pragma once

// Reads what is left of a stream into one string, in large blocks.

#include <istream>
#include <stdexcept>
#include <string>

namespace corvane::jv {

// A stream that breaks off midway fails with std::runtime_error "Failed to read the input", so
// that a part of a document never passes for the whole.
inline std::string readAll(std::istream& input) {
  std::string text;
  char block[1 << 16];
  while (input.read(block, sizeof block) || input.gcount() > 0) {
    text.append(block, static_cast<std::size_t>(input.gcount()));
  }
  if (input.bad()) throw std::runtime_error("Failed to read the input");
  return text;
}

}  // namespace corvane::jv
