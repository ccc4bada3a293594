/*
 * Reports a broken precondition, postcondition or unreachable point and ends the process. Each
 * public function builds a heading and hands it, with the optional message and the source
 * location, to one reporter that writes a single line to stderr and calls std::terminate.
 */
#include "corvane/foundation/assert.h"

#include <exception>
#include <iostream>
#include <string>

namespace corvane {
namespace {

// One line, flushed before terminating, so the reason survives even when stderr is buffered.
[[noreturn]] void reportAndTerminate(std::string const& what, char const* message, char const* file,
                                     std::int32_t line) {
  std::string text = what;
  if (message != nullptr) {
    text += ": (";
    text += message;
    text += ")";
  }
  text += " at ";
  text += file != nullptr ? file : "?";
  text += ":";
  text += std::to_string(line);
  std::cerr << text << std::endl;
  std::terminate();
}

// A null expression leaves the heading alone, trailing space included.
std::string describe(char const* kind, char const* expression) {
  return std::string(kind) + (expression != nullptr ? expression : "");
}

}  // namespace

void precondition_failed(char const* expression, char const* message, char const* file,
                         std::int32_t line) {
  reportAndTerminate(describe("Precondition failed ", expression), message, file, line);
}

void postcondition_failed(char const* expression, char const* message, char const* file,
                          std::int32_t line) {
  reportAndTerminate(describe("Postcondition failed ", expression), message, file, line);
}

void unreachable(char const* message, char const* file, std::int32_t line) {
  reportAndTerminate("Unreachable code", message, file, line);
}

}  // namespace corvane
