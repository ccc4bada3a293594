#pragma once

// "lint": checks OpenAPI files against the configured rules ("/commands/lint" of "--config", else
// the "recommended" rule set) and prints one report per file in the "--formatter" format; with
// "--fix" it first lets fixable rules change each document and rewrites the files they changed.
// The exit status is 0 whatever is found; failures are thrown and reported by main.

#include "corvane/cli/command.h"

namespace corvane::cli {

class LintCommand final : public Command {
 public:
  LintCommand();
  ~LintCommand() override;
  void setUp(argparse::ArgumentParser& program) override;
  int execute() override;
};

}  // namespace corvane::cli
