#pragma once

// The error a command line that the parser rejects raises; its text is meant for the user as it
// stands.

#include <stdexcept>
#include <string>

namespace corvane::argparse {

class ParseError : public std::runtime_error {
 public:
  explicit ParseError(std::string const& message) : std::runtime_error(message) {}
};

}  // namespace corvane::argparse
