#pragma once

// A place in a source text: line, then column. Unset when either is negative.

#include <cstdint>

namespace corvane {

struct Pos {
  std::int32_t line = -1;
  std::int32_t column = -1;

  // The shared unknown position (-1, -1).
  static Pos const& invalid();

  bool isSet() const { return line >= 0 && column >= 0; }
  friend bool operator==(Pos const&, Pos const&) = default;
};

}  // namespace corvane
