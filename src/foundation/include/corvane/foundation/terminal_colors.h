#pragma once

// ANSI colour escape sequences for terminal reports.

#include <cstdint>
#include <ostream>
#include <string>

namespace corvane::terminal {

// Each code is -1 (not set) or an intensity plus an ANSI colour number (0 black .. 7 white):
// 0-99 normal, 100-199 bold, 200 and above faint. Both unset resets all attributes. Any negative
// code counts as unset, so that a stray value never turns into an unrelated attribute.
struct TermColorSetter {
  std::int32_t foreground = -1;
  std::int32_t background = -1;

  void apply(std::ostream& stream) const {
    std::string sequence = "\x1b[";
    bool const hasForeground = foreground >= 0;
    bool const hasBackground = background >= 0;
    if (!hasForeground && !hasBackground) {
      sequence += "0";
    } else {
      if (hasForeground) {
        appendColor(sequence, foreground, 30);
      }
      if (hasForeground && hasBackground) {
        sequence += ";";
      }
      if (hasBackground) {
        appendColor(sequence, background, 40);
      }
    }
    sequence += "m";
    // One insertion, so a sequence is never split by output from elsewhere.
    stream << sequence;
  }

 private:
  static void appendColor(std::string& sequence, std::int32_t code, std::int32_t base) {
    if (code >= 200) {
      sequence += "2;";
      code -= 200;
    } else if (code >= 100) {
      sequence += "1;";
      code -= 100;
    } else {
      sequence += "0;";
    }
    sequence += std::to_string(base + code);
  }
};

}  // namespace corvane::terminal
