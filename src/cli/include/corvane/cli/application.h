#pragma once

// The top of the process: owns the root parser ("corvane", version "0.8.0") and the commands,
// parses the arguments, runs the command that was named and gives its exit status. Tracing to
// ".corvane.telemetry" in the working directory runs from construction to destruction.
// Calling order: constructor, setUp, run, destructor.

#include <memory>
#include <vector>

#include "corvane/argparse/argument_parser.h"
#include "corvane/cli/command.h"

namespace corvane::cli {

class Application {
 public:
  Application();
  ~Application();
  Application(Application const&) = delete;
  Application& operator=(Application const&) = delete;

  // Creates the commands in their fixed order and lets each describe itself on the root parser.
  void setUp();
  // The used command's exit status, or -1 when no command was named. Parse errors are thrown.
  int run(int argc, char const* const* argv);

 private:
  argparse::ArgumentParser program;
  std::vector<std::unique_ptr<Command>> commands;
};

}  // namespace corvane::cli
