#pragma once

// "diff": compares two versions of an OpenAPI document under the configured rules
// ("/commands/diff" of "--config", else the recommended rules) and prints the chosen report in the
// chosen format, or, with "--update-version", raises the destination's version instead. The exit
// status is 1 when a breaking change was found, else 0; failures are thrown and reported by main.

#include "corvane/cli/command.h"

namespace corvane::cli {

class DiffCommand final : public Command {
 public:
  DiffCommand();
  ~DiffCommand() override;
  void setUp(argparse::ArgumentParser& program) override;
  int execute() override;
};

}  // namespace corvane::cli
