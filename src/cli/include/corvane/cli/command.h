#pragma once

// The base of every command of the command line. A command owns its own parser (named after the
// command, version "1.0"), describes its options on it in setUp and registers it with the root
// parser; when the command was named on the command line, execute does the work and returns the
// process exit status. Failures are thrown and reported by main.

#include <string>

#include "corvane/argparse/argument_parser.h"

namespace corvane::cli {

class Command {
 public:
  explicit Command(std::string const& name);
  virtual ~Command();
  Command(Command const&) = delete;
  Command& operator=(Command const&) = delete;

  // Describes the command on its own parser and adds that parser to `program` as a subcommand.
  virtual void setUp(argparse::ArgumentParser& program) = 0;
  // Runs the command after a parse that named it; the result is the exit status.
  virtual int execute() = 0;

  argparse::ArgumentParser const& argumentParser() const { return parser; }

 protected:
  argparse::ArgumentParser parser;
};

}  // namespace corvane::cli
